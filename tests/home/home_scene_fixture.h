#pragma once
// The home scene file in a test (see game_scene_fixture.h).
#include <string>

#include "game_scene_fixture.h"
#include "home/character/character.h"
#include "home/home_components.h"
#include "home/home_manager.h"

struct HomeScene : GameScene {
  Home::HomeManager* home = nullptr;

  // `withTutorial`: a first game, with the tutorial's overlay made before the home as at boot.
  explicit HomeScene(bool withTutorial = false)
      : GameScene("Home", RegisterHomeComponents, withTutorial, withTutorial ? "Tutorial" : "") {
    home = Home::HomeManager::Instance;
  }
  // The cat moves under the room it is in.
  bool CatActive() const {
    Home::Character* cat = home ? home->Character() : nullptr;
    return cat && cat->gameObject().activeInHierarchy();
  }
  // The rooms whose objects are active, by name.
  std::string ActiveRooms() {
    std::string out;
    for (const char* r : {"Living", "Kitchen", "Bathroom", "Bedroom"})
      if (Active(std::string("Canvas/Rooms/") + r)) out += (out.empty() ? "" : ",") + std::string(r);
    return out;
  }
  bool LogHas(const std::string& words) {
    for (auto& e : eng.log().Entries())
      if (e.message.find(words) != std::string::npos) return true;
    return false;
  }
};
