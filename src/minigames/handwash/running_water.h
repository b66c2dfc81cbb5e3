#pragma once
// The tap's running water: its drops fall down the stream again and again while it is shown,
// each coming back to the top when it reaches the bottom.
#include "platform/scene/component.h"
#include "platform/scene/fields.h"

namespace Handwash {

class RunningWater : public engine::Component {
 public:
  float speed = 900;   // layout pixels a second the drops fall
  float length = 360;  // layout pixels from the spout to the basin

  void Fields(engine::FieldVisitor& v) override {
    v.Field("speed", speed);
    v.Field("length", length);
  }
  void Update() override;
};

}  // namespace Handwash
