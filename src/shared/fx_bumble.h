#pragma once
// One foam bubble of the bath or the sink: it swells in when it is placed and fades away when
// it is rinsed. The rooms keep lists of them and re-use the ones that are not shown.
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/ui/image.h"
#include "platform/tween/tween_handle.h"

class FxBumble : public engine::Component {
 public:
  static constexpr float kGrowSeconds = 0.5f;
  static constexpr float kFadeMinSeconds = 1.0f;
  static constexpr float kFadeMaxSeconds = 2.0f;

  // Editor fields. Without an image the bubble uses the one on its own object.
  engine::Ref<engine::Image> img;
  // A fade-out is running; a second Disable() does not restart it.
  bool isFading = false;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;

  // Half-transparent at half size, then grows to full size and opacity in half a second. Also
  // stops a fade-out still running, so a re-used bubble is not hidden under its new use.
  void Enable();
  // Fades out over one to two seconds, then hides its object.
  void Disable();
  // Hides the bubble at once, opaque white for its next use.
  void Hide();

 private:
  engine::Image* Image() const;
  void KillTweens();

  engine::TweenHandle _fade;
  engine::TweenHandle _grow;
};
