#include "home/home_dump.h"

#include "home/character/character.h"
#include "home/home_manager.h"
#include "home/rooms/bath_room.h"

namespace Home {

std::string_view RoomName(RoomType room) {
  switch (room) {
    case RoomType::Living: return "Living";
    case RoomType::Kitchen: return "Kitchen";
    case RoomType::Bathroom: return "Bathroom";
    case RoomType::Bedroom: return "Bedroom";
  }
  return "Living";
}

engine::Json DumpRoom() {
  HomeManager* home = HomeManager::Instance;
  if (!home) return nullptr;
  return std::string(RoomName(home->CurrentRoomType()));
}

engine::Json DumpHomeCat() {
  HomeManager* home = HomeManager::Instance;
  const Character* cat = home ? home->Character() : nullptr;
  if (!cat) return nullptr;
  return cat->DumpCat();
}

engine::Json DumpBath() {
  HomeManager* home = HomeManager::Instance;
  const BathRoom* bath = home ? home->BathRoom() : nullptr;
  if (!bath) return nullptr;
  return bath->DumpBath();
}

}  // namespace Home
