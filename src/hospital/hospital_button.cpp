/*
 * Joins a scene button to the hospital. Awake subscribes Press to the click of the
 * ButtonScaleAnimation beside it, and Press sends the action chosen in the scene to the
 * HospitalController, its dentist's room or the money bar. Each target is looked up at the press,
 * and a missing one makes the press do nothing.
 */
#include "hospital/hospital_button.h"

#include "framework/widgets/button_scale_animation.h"
#include "hospital/dentist_room.h"
#include "hospital/hospital_controller.h"
#include "platform/base/log.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "shared/money.h"

namespace Hospital {

void HospitalButton::Fields(engine::FieldVisitor& v) {
  // The names stand in the order of the Action values, Back at 0 to Bank at 6; a new action has to
  // take the same place in both lists.
  v.Field("action", action, {"Back", "DentistDoor", "UnlockUBrush", "BuyTeeth", "X2Reward", "Leave", "Bank"});
  v.Field("id", id);
}

void HospitalButton::Awake() {
  ButtonScaleAnimation* button = GetComponent<ButtonScaleAnimation>();
  if (!button) {
    engine::Log::Warning("HospitalButton " + gameObject().Path() + " has no ButtonScaleAnimation to press it");
    return;
  }
  // The listener goes through a Ref with WhileAlive, so a click that comes after this component is
  // gone does not reach it.
  engine::Ref<HospitalButton> self(this);
  _click = button->OnClick().Listen(engine::WhileAlive(self, [](HospitalButton& b) { b.Press(); }));
}

void HospitalButton::Press() const {
  HospitalController* hospital = HospitalController::Instance;
  if (!hospital) return;
  DentistRoom* room = hospital->DentistRoom();
  switch (action) {
    case Action::Back: hospital->ButtonBack(); break;
    case Action::DentistDoor: hospital->ButtonJoinRoom(RoomType::DentistRoom); break;
    case Action::Leave: hospital->ButtonLeave(); break;
    case Action::UnlockUBrush:
      if (room) room->UnlockU_Brush();
      break;
    case Action::BuyTeeth:
      if (room) room->OnClickBuyTeeth(id);
      break;
    case Action::X2Reward:
      if (room) room->OnClickButtonX2Reward();
      break;
    case Action::Bank:
      // One else covers both cases, no Money instance and a Money without a bank panel.
      if (Money* money = Money::Instance; money && money->openBankPanel) money->ButtonBank();
      else engine::Log::Info("Hospital: no bank in this scene; press refused");
      break;
  }
}

}  // namespace Hospital
