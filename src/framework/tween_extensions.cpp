#include "framework/tween_extensions.h"

#include <memory>

#include "platform/tween/tween_manager.h"

engine::TweenHandle TweenExtensions::Float(float duration, Callback<> complete) {
  auto value = std::make_shared<float>(0.0f);
  auto tween = engine::TweenManager::Current().To<float>([value] { return *value; }, [value](float v) { *value = v; },
                                                         1.0f, duration);
  tween.OnComplete([complete = std::move(complete)] {
    if (complete) complete();
  });
  Tweens.push_back(tween);
  return tween;
}

void TweenExtensions::KillAll() {
  // Kill a copy: a kill hook that starts a new timer must not disturb this loop.
  auto all = std::move(Tweens);
  Tweens.clear();
  for (auto& t : all) t.Kill(false);
}
