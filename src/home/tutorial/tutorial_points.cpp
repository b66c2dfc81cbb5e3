/*
 * Turns a point's name from the tutorial script into a world position, read from the live object
 * at the moment of the call. Nothing is cached, so Tutorial::Point gets the place as it is now,
 * and the hand does not follow later movement.
 */
#include "home/tutorial/tutorial_points.h"

#include "core/tutorial_script.h"
#include "home/character/character.h"
#include "home/home_manager.h"
#include "home/rooms/bath_room.h"
#include "home/rooms/bed_room.h"
#include "home/rooms/food_table.h"
#include "home/rooms/kitchen.h"
#include "platform/scene/object.h"

namespace Home {

namespace {

std::optional<engine::Vec2> At(const engine::Object* o) {
  if (!o) return std::nullopt;
  return o->transform().Position().xy();
}

}  // namespace

std::optional<engine::Vec2> TutorialPoint(std::string_view name) {
  namespace point = tutorial_point;
  HomeManager* home = HomeManager::Instance;
  if (!home) return std::nullopt;
  Home::Character* cat = home->Character();
  Home::FoodTable* table = home->FoodTable();
  Home::BathRoom* bath = home->BathRoom();
  Home::BedRoom* bed = home->BedRoom();
  // A known name whose part is missing fails its test, falls through the other comparisons and
  // ends as nullopt, just like an unknown name; Tutorial::Point then leaves the hand alone.
  if (name == point::Fridge && home->Kitchen()) return home->Kitchen()->Position();
  if (name == point::Food && table) return table->FoodPosition();
  if (name == point::Medicine && table) return table->MedicalPosition();
  if (name == point::Mouth && cat) return cat->MouthPosition();
  if (name == point::Cat && cat) return At(&cat->gameObject());
  if (name == point::MedicineBox && bath) return bath->MedicalBoxPosition();
  if (name == point::Toilet && bath) return At(bath->Toilet());
  if (name == point::Bed && bed) return At(bed->BedTarget());
  if (name == point::Lamp && bed) return bed->Position();
  return std::nullopt;
}

}  // namespace Home
