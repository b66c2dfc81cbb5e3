#include "home/home_dump.h"

#include "home/character/character.h"
#include "home/home_manager.h"
#include "home/tutorial/tutorial.h"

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

engine::Json DumpTutorial() {
  const Tutorial* t = Tutorial::Instance;
  if (!t) return nullptr;
  engine::Json j = engine::Json::object();
  j["next"] = t->NextButton();
  j["button"] = t->ShownButton();
  j["bg"] = t->IsBgShown();
  j["fading"] = t->IsFading();
  j["hand"] = t->IsHandShown();
  j["handMoving"] = t->IsHandMoving();
  j["handAt"] = t->HandPosition();
  j["money"] = t->IsMoneyShown();
  j["coins"] = t->ShownCoins();
  return j;
}

}  // namespace Home
