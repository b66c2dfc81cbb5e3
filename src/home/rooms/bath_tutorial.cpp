/*
 * Aims the tutorial's hand from the table's medicine point to the cat's mouth, and does nothing
 * when the table, cat or tutorial is absent.
 */
#include "home/rooms/bath_tutorial.h"

#include "home/character/character.h"
#include "home/rooms/food_table.h"
#include "home/rooms/room_links.h"
#include "home/tutorial/tutorial.h"

namespace Home::bath_tutorial {

void PointFromMedicineToMouth() {
  FoodTable* table = room_links::Table();
  Character* cat = room_links::Cat();
  if (!table || !cat) return;
  if (Tutorial* t = Tutorial::Instance) t->ShowHand(table->MedicalPosition(), cat->MouthPosition());
}

}  // namespace Home::bath_tutorial
