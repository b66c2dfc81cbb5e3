// The home as the cat's surroundings: its places are the bathroom's tub and toilet and the
// bedroom's bed, a lift closes the fridge's and the medicine box's table, the bath and the bed
// follow the cat in and out, and a thought leads to the room that serves it.
#include <string>

#include "home/character/character.h"
#include "home/home_dump.h"
#include "home/home_manager.h"
#include "home/rooms/bath_room.h"
#include "home/rooms/bed_room.h"
#include "home/rooms/food_table.h"
#include "home/rooms/kitchen.h"
#include "platform/base/log.h"

namespace Home {

namespace {

constexpr std::string_view kTub = Character::kTub;
constexpr std::string_view kToilet = Character::kToilet;
constexpr std::string_view kBed = Character::kBed;

}  // namespace

engine::Object* HomeManager::Place(std::string_view item) {
  if (item == kTub) return bathRoom ? bathRoom->Bathtub() : nullptr;
  if (item == kToilet) return bathRoom ? bathRoom->Toilet() : nullptr;
  if (item == kBed) return bedRoom ? bedRoom->BedTarget() : nullptr;
  return nullptr;
}

void HomeManager::CatLifted() {
  if (Home::Kitchen* k = kitchen.Get(); k && k->ActiveFoodTable()) k->DisableFoodTable();
  if (Home::BathRoom* b = bathRoom.Get(); b && b->ActiveFoodTable()) b->DisableFoodTable();
}

void HomeManager::CatEntering(std::string_view item) {
  if (item != kTub) return;
  // The medicine box closes over a bath.
  Home::FoodTable* table = foodTable.Get();
  if (Home::BathRoom* b = bathRoom.Get(); b && table && table->IsShown()) b->ActiveMedicalBox(false);
}

void HomeManager::CatSettled(std::string_view item) {
  if (item == kTub)
    if (Home::BathRoom* b = bathRoom.Get()) b->state = BathRoom::State::Bath;
  if (item == kBed)
    if (Home::BedRoom* b = bedRoom.Get()) b->isBed = true;
}

void HomeManager::CatLeft(std::string_view item) {
  if (item == kTub)
    if (Home::BathRoom* b = bathRoom.Get()) b->DisableAllPools();
  if (item == kBed)
    if (Home::BedRoom* b = bedRoom.Get()) b->GoToLight();
}

void HomeManager::CatOnFloor() {
  if (Home::BathRoom* b = bathRoom.Get()) b->state = BathRoom::State::None;
}

void HomeManager::AskForRoom(std::string_view room) {
  for (RoomType r : {RoomType::Living, RoomType::Kitchen, RoomType::Bathroom, RoomType::Bedroom})
    if (RoomName(r) == room) return SwitchRoom(r);
  engine::Log::Warning("HomeManager: no room " + std::string(room) + " for the cat to lead to");
}

}  // namespace Home
