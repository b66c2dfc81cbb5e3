#include "framework/skeletal_widgets.h"

#include <memory>

#include "framework/yield.h"
#include "platform/base/log.h"
#include "platform/scene/skeleton/skeleton_graphic.h"

engine::AnimationState* SkeletonStateOf(engine::Object& object) {
  if (auto* g = object.GetComponent<engine::SkeletonGraphic>()) return g->state();
  if (auto* a = object.GetComponent<engine::SkeletonAnimation>()) return a->state();
  return nullptr;
}

namespace {

// Plays `name` once on track 0 and waits for its completion. Returns at once when the
// skeleton or the animation is missing, so the caller's next step still happens.
engine::Routine PlayOnce(engine::Object& object, std::string name) {
  engine::AnimationState* state = SkeletonStateOf(object);
  if (!state) {
    engine::Log::Warning("No skeleton on " + object.Path());
    co_return;
  }
  auto entry = state->SetAnimation(0, name, false);
  if (!entry) co_return;
  auto done = std::make_shared<bool>(false);
  entry->onComplete = [done](engine::TrackEntry&) { *done = true; };
  entry->onEnd = [done](engine::TrackEntry&) { *done = true; };
  // A named wait: GCC 12 destroys a temporary with a captured lambda twice inside co_await.
  engine::WaitUntil finished{[done] { return *done; }};
  co_await finished;
}

}  // namespace

void SkeletalFx::OnEnable() { StartRoutine(Play()); }

engine::Routine SkeletalFx::Play() {
  co_await Yield::EndFrame;
  co_await PlayOnce(gameObject(), anim);
  gameObject().SetActive(false);
}

void SkeletalUi::OnEnable() { StartRoutine(Play()); }

engine::Routine SkeletalUi::Play() {
  co_await PlayOnce(gameObject(), start);
  if (auto* state = SkeletonStateOf(gameObject())) state->SetAnimation(0, idle, true);
}
