/*
 * Runs one flight of icons, which are the object's children. ShowEffect stores the request in
 * members, switches the object on and starts Launch, which sends off icon after icon. Each Fly
 * builds a tween sequence whose end runs the step callback, and the last one also calls Finish.
 * Finish runs the completion and puts the icons back, so the same object can fly again. Tween
 * times are fractions of the manager's speed, so a larger value gives a slower flight.
 */
#include "framework/effects/collection_effect.h"

#include <algorithm>

#include "framework/effects/collection_effect_manger.h"
#include "framework/effects/ui_sound.h"
#include "framework/object_tweens.h"
#include "framework/skeletal_widgets.h"
#include "framework/yield.h"
#include "platform/base/log.h"
#include "platform/tween/tween_manager.h"

void CollectionEffect::Fields(engine::FieldVisitor& v) {
  v.Field("name", name);
  v.Field("duration", duration);
  v.Field("collectionEffectManger", collectionEffectManger);
  v.Field("animators", animators);
}

float CollectionEffect::Speed() const {
  CollectionEffectManger* m = collectionEffectManger.Get();
  return m ? m->speed : 1.0f;
}

void CollectionEffect::ShowEffect(engine::Vec2 origin, engine::Vec2 target, std::vector<engine::Vec2> between,
                                  Callback<> step, Callback<> complete, int count, float scale) {
  if (count > IconCount()) {
    engine::Log::Warning(gameObject().Path() + " has " + std::to_string(IconCount()) + " icons, not " +
                         std::to_string(count));
    count = IconCount();
  }
  // Reached with a zero or negative count, or with no icons at all: the completion still runs so
  // the caller is not left waiting, but no step does.
  if (count <= 0) {
    Invoke(complete);
    return;
  }
  transform().SetPosition({origin.x, origin.y, transform().LocalPosition().z});
  // The first icon's scale stands for all of them, and Finish gives it back to each icon flown.
  _startScale = gameObject().Child(0)->transform().LocalScale();
  _target = target;
  _count = count;
  _between = std::move(between);
  // Icons without a burst point of their own get the origin; surplus points are dropped.
  _between.resize(std::size_t(count), origin);
  _eventStep = std::move(step);
  _complete = std::move(complete);
  _scale = {_startScale.x + scale, _startScale.y + scale, _startScale.z};
  IsActive = true;
  gameObject().SetActive(true);
  bool grow = scale != 0;
  _routine = StartRoutine(Launch(grow));
}

engine::Routine CollectionEffect::Launch(bool grow) {
  float speed = Speed();
  for (int i = 0; i < _count; ++i) {
    engine::Object* icon = gameObject().Child(std::size_t(i));
    icon->SetActive(true);
    Fly(i);
    if (grow) TweenLocalScale(*icon, _scale, speed * 0.25f, engine::Ease::InSine);
    Animate(i, speed);
    if (i < _count - 1) co_await Yield::GetTime(duration);
  }
}

void CollectionEffect::Animate(int index, float speed) {
  if (index >= int(animators.size()) || speed <= 0) return;
  engine::Object* animator = animators[std::size_t(index)].Get();
  engine::AnimationState* state = animator ? SkeletonStateOf(*animator) : nullptr;
  if (!state) return;
  // The animation keeps pace with the flight: a slower flight plays it slower.
  state->timeScale = 1 / speed;
  state->SetAnimation(0, "Play", false);
}

void CollectionEffect::Fly(int index) {
  engine::Object& icon = *gameObject().Child(std::size_t(index));
  PlayUiSound(SoundType::CollectCoin);
  float speed = Speed();
  bool last = index == _count - 1;
  // At speed 1 the burst takes 0.25 s, the pause 0.25 s and the flight 0.5 s, so with duration 0.1
  // three icons land at about 1.0, 1.1 and 1.2 s.
  engine::TweenManager::Current()
      .CreateSequence()
      .Append(TweenPosition(icon, _between[std::size_t(index)], speed * 0.25f, engine::Ease::OutSine))
      .AppendInterval(speed * 0.25f)
      .Append(TweenPosition(icon, _target, speed * 0.5f, engine::Ease::InSine))
      .AppendCallback(engine::WhileAlive(engine::Ref<CollectionEffect>(*this), [last](CollectionEffect& e) {
        Invoke(e._eventStep);
        if (last) e.Finish();
      }))
      .SetTarget(&icon);
}

void CollectionEffect::Finish() {
  // Both callbacks are emptied before the completion runs, so this pooled object does not hold on
  // to what they captured.
  Callback<> complete = std::move(_complete);
  _complete = nullptr;
  _eventStep = nullptr;
  // IsActive is still true here, so code run by the completion sees this effect as busy.
  Invoke(complete);
  gameObject().SetActive(false);
  for (int i = 0; i < _count && i < IconCount(); ++i) {
    engine::Object* icon = gameObject().Child(std::size_t(i));
    icon->transform().SetLocalPosition({0, 0, icon->transform().LocalPosition().z});
    icon->transform().SetLocalScale(_startScale);
    icon->SetActive(false);
  }
  _routine = {};
  IsActive = false;
}
