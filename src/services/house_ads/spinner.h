#pragma once
// Turns its object round and round in real time: the waiting sign of the ad overlays, which
// must keep moving while the game itself is paused.
#include "platform/scene/component.h"
#include "platform/scene/fields.h"

class Spinner : public engine::Component {
 public:
  float degreesPerSecond = -240;  // clockwise

  void Fields(engine::FieldVisitor& v) override { v.Field("degreesPerSecond", degreesPerSecond); }
  void Update() override;
};
