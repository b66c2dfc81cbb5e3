#pragma once
// One bubble of tooth foam: it rises from the brush and fades away by itself, then hides its
// object so the bathroom can use it again.
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/ui/image.h"
#include "platform/tween/tween_handle.h"

class FxBumbleFly : public engine::Component {
 public:
  static constexpr float kMinSeconds = 0.75f;
  static constexpr float kMaxSeconds = 1.25f;
  // Layout pixels it rises in each second of its flight.
  static constexpr float kRise = 100;

  // Editor field. Without an image the bubble uses the one on its own object.
  engine::Ref<engine::Image> img;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;

  // Opaque, then rises and fades out over three quarters of a second to a second and a quarter,
  // and hides. A bubble enabled again mid-flight starts a fresh flight from where it is.
  void Enable();
  // Hides the bubble at once, stopping its flight.
  void Hide();

 private:
  engine::TweenHandle _fade;
  engine::TweenHandle _rise;
};
