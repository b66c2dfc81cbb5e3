#pragma once
// The food table shared by the kitchen's fridge and the bathroom's medicine box: shown while
// one of them is open. Its slots of food are filled in with the feeding.
#include "home/rooms/room_parts.h"

namespace Home {

class FoodTable : public engine::Component {
 public:
  engine::Ref<engine::Image> table;
  std::string tableKitchen;
  std::string tableBathroom;
  engine::Ref<engine::Object> shopButton;  // the kitchen's own shop button on the table
  engine::Ref<engine::Object> food;        // points the tutorial's hand uses
  engine::Ref<engine::Object> medical;

  void Fields(engine::FieldVisitor& v) override;

  // Prepares the table for the current room and shows it.
  void ShowItem();
  // Refills the slots from the stock for the current room.
  void InitItemFood();
  void Show(bool visible);
  bool IsShown() const;

  engine::Vec2 FoodPosition() const;
  engine::Vec2 MedicalPosition() const;
};

}  // namespace Home
