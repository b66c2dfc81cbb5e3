#pragma once
// A button of the hospital: which handler its press calls. It sits beside a
// ButtonScaleAnimation, which answers the press at once with a squash and a click.
#include <cstdint>

#include "framework/event.h"
#include "platform/scene/component.h"

namespace Hospital {

class HospitalButton : public engine::Component {
 public:
  enum class Action : std::int32_t {
    Back = 0,           // one room back
    DentistDoor = 1,    // the hall's door to the dentist
    UnlockUBrush = 2,   // the U-brush's lock badge
    BuyTeeth = 3,       // the lock cover of tooth `id`
    X2Reward = 4,       // the end panel's video for twice the coins
    Leave = 5,          // the end panel's way out of the hospital
    Bank = 6            // the money bar's pills
  };

  Action action = Action::Back;
  std::int32_t id = 0;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;

  void Press() const;

 private:
  Event<>::Subscription _click;
};

}  // namespace Hospital
