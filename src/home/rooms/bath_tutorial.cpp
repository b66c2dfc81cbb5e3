#include "home/rooms/bath_tutorial.h"

#include "home/character/character.h"
#include "home/rooms/food_table.h"
#include "home/rooms/room_links.h"
#include "home/tutorial/tutorial.h"

namespace Home::bath_tutorial {

void PointFromMedicineToMouth() {
  Tutorial* tutorial = Tutorial::Instance;
  FoodTable* table = room_links::Table();
  Character* cat = room_links::Cat();
  if (!tutorial || !table || !cat) return;
  tutorial->ShowHand(table->MedicalPosition(), cat->MouthPosition());
}

}  // namespace Home::bath_tutorial
