#pragma once
// Drifts the town's clouds to the right; one that reaches the right edge of its run comes back
// in from the left. Only the anchored x of each rectangle moves.
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

class Cloud : public engine::Component {
 public:
  // A cloud runs from -kEdge to kEdge in anchored x: out of sight at both ends.
  static constexpr float kEdge = 1225;

  // Editor fields.
  std::vector<engine::Ref<engine::Object>> rects;
  float speed = 100;  // layout px a second

  void Fields(engine::FieldVisitor& v) override;
  void Update() override;

  // One step of one cloud's x: a cloud at the edge wraps, any other moves on without passing it.
  static float Step(float x, float speed, float dt);
};
