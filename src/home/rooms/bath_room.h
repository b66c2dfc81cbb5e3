#pragma once
// The bathroom: the toilet and the bathtub the cat is carried to, and the medicine box whose
// table shares the kitchen's. The foam and the medicine table are filled in with the care of
// the bath; here is what the cat and the home read and change.
#include <cstdint>

#include "home/rooms/room_parts.h"

namespace Home {

class BathRoom : public engine::Component {
 public:
  enum class State : std::int32_t { None = 0, Bath = 1 };

  engine::Ref<engine::Object> toilet;   // its second child is the seat point
  engine::Ref<engine::Object> bathtub;  // the bathing cat is attached here
  engine::Ref<engine::Image> medicalBox;
  std::string medicalBoxClose;
  std::string medicalBoxOpen;
  engine::Ref<engine::Object> notiClose;
  engine::Ref<engine::Object> notiOpen;

  void Fields(engine::FieldVisitor& v) override;
  void OnDisable() override;

  State CurrentState() const { return state; }
  bool IsBath() const { return state == State::Bath; }
  void SetState(State s) { state = s; }
  // The medicine box is open and its table out.
  bool ActiveFoodTable() const { return _activeFoodTable; }

  engine::Object* Toilet() const;
  engine::Object* Bathtub() const;
  engine::Vec2 MedicalBoxPosition() const;

  // Hides every foam bubble at once (the cat left the bath).
  void DisableAllPools();
  // Shows the medicine box open or closed, and the table with it.
  void ActiveMedicalBox(bool active);
  // Closes the medicine box with its sound (the cat was picked up).
  void DisableFoodTable();

  State state = State::None;

 private:
  bool _activeFoodTable = false;
};

}  // namespace Home
