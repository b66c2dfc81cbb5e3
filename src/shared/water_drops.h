#pragma once
// Falling water for a shower or a tap: copies of one drop picture leave the object's point at a
// steady rate, fall with a little spread, fade near the end of their life and are used again.
// It runs while its object is shown and clears its drops when hidden.
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/ui/image.h"

class WaterDrops : public engine::Component {
 public:
  // Editor fields; speeds and spreads in layout pixels.
  engine::Ref<engine::Image> drop;  // the hidden model drop, a child of this object
  float rate = 40;                  // drops a second
  float speed = 700;                // downward speed at the start
  float gravity = 1400;
  float spreadX = 60;               // half the width drops leave from
  float sideSpeed = 120;            // the largest sideways speed either way
  float lifetime = 0.7f;            // seconds
  float fadeFrom = 0.6f;            // part of the life after which a drop fades out
  engine::Vec2 tilt;                // added to every drop's start speed (an angled shower head)

  void Fields(engine::FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Drop {
    engine::Ref<engine::Image> image;
    engine::Vec2 velocity;
    float age = 0;
    bool live = false;
  };
  void Emit();
  void Move(Drop& d, float dt) const;
  Drop* Free();

  std::vector<Drop> _drops;
  float _due = 0;  // drops owed by the time passed
};
