#include "home/rooms/bath_tutorial.h"

#include "home/character/character.h"
#include "home/rooms/food_table.h"
#include "home/rooms/room_links.h"

namespace Home::bath_tutorial {

void PointFromMedicineToMouth() {
  FoodTable* table = room_links::Table();
  Character* cat = room_links::Cat();
  if (!table || !cat) return;
  // The overlay's hand joins here once the tutorial's overlay is in the game.
  (void)table->MedicalPosition();
  (void)cat->MouthPosition();
}

}  // namespace Home::bath_tutorial
