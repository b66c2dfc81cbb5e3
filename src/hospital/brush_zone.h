#pragma once
// The trigger area over the mouth: while the manual brush is in it the brush foams and sounds;
// let out, they stop half a second later unless the brush comes back in the meantime.
#include "platform/scene/component.h"
#include "platform/tween/tween_handle.h"

namespace Hospital {

class DentistRoom;

class BrushZone : public engine::Component {
 public:
  static constexpr float kGrace = 0.5f;

  int triggerDiff = 0;
  bool isOn = false;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerStay2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;
  void OnDisable() override;

  bool SwitchOffPending() const { return _doDelay.IsActive(); }

 private:
  DentistRoom* Room() const;
  engine::TweenHandle _doDelay;
};

}  // namespace Hospital
