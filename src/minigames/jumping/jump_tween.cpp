/*
 * Moves an object along an arc by tweening a plain 0 to 1 progress and computing the position from
 * it at each step.
 */
#include "minigames/jumping/jump_tween.h"

#include <memory>

#include "platform/scene/object.h"
#include "platform/tween/tween_manager.h"

namespace Jumping {

engine::Vec2 JumpPoint(engine::Vec2 from, engine::Vec2 to, float height, float t) {
  engine::Vec2 line = from + (to - from) * t;
  // A parabola through 0 at both ends and `height` at the middle.
  return {line.x, line.y + height * 4 * t * (1 - t)};
}

engine::TweenHandle TweenAnchoredJump(engine::Object& o, engine::Vec2 to, float height, float seconds) {
  engine::Ref<engine::Object> ref(o);
  auto from = std::make_shared<engine::Vec2>(o.transform().AnchoredPosition());
  auto t = std::make_shared<float>(0.0f);
  return engine::TweenManager::Current()
      .To<float>([t] { return *t; },
                 [t, from, to, height, ref](float v) {
                   *t = v;
                   // The object is looked up through its Ref at each step, so one destroyed in
                   // mid-jump is skipped.
                   if (engine::Object* obj = ref.Get()) obj->transform().SetAnchoredPosition(JumpPoint(*from, to, height, v));
                 },
                 1.0f, seconds)
      .SetEase(engine::Ease::Linear)
      .SetTarget(&o);
}

}  // namespace Jumping
