#pragma once
// Self-playing skeletal animations placed on screen objects.
//   SkeletalFx: each time it is shown, plays `anim` once and hides its object when done.
//   SkeletalUi: each time it is shown, plays `start` once, then `idle` looping.
// Both drive the skeleton (UI or world) on their own object.
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/skeleton/animation_state.h"

// The animation state of the skeleton on `object`, UI or world; null when it has none.
engine::AnimationState* SkeletonStateOf(engine::Object& object);

class SkeletalFx : public engine::Component {
 public:
  std::string anim;

  void Fields(engine::FieldVisitor& v) override { v.Field("anim", anim); }
  void OnEnable() override;

 private:
  engine::Routine Play();
};

class SkeletalUi : public engine::Component {
 public:
  std::string start;
  std::string idle;

  void Fields(engine::FieldVisitor& v) override {
    v.Field("start", start);
    v.Field("idle", idle);
  }
  void OnEnable() override;

 private:
  engine::Routine Play();
};
