#pragma once
// A home in a test: the game of cat_game.h with all the run-wide objects, the four rooms, the
// food table and the cat from tests/home/fixtures/cat_home.json, and a home manager that knows
// them.
#include <filesystem>
#include <string>
#include <vector>

#include "cat_game.h"
#include "home/character/bubble.h"
#include "home/character/character.h"
#include "home/home_components.h"
#include "home/home_manager.h"
#include "home/rooms/bath_room.h"
#include "home/rooms/bed_room.h"
#include "home/rooms/food_table.h"
#include "home/rooms/kitchen.h"
#include "services/services_components.h"

namespace home_test {

constexpr float kFrame = 1.0f / 60;

inline void RegisterHomeSide(engine::ComponentRegistry& registry) {
  RegisterServicesComponents(registry);
  RegisterHomeComponents(registry);
}

struct CatHome : CatGame<Home::Character> {
  Home::HomeManager* hm = nullptr;
  engine::Object* canvas = nullptr;

  explicit CatHome(unsigned seed = 7) : CatGame(seed, RegisterHomeSide, RunWidePart::All) {
    auto json = engine::LoadJsonFile((std::filesystem::path(__FILE__).parent_path() / "fixtures/cat_home.json").string());
    canvas = eng.world().Instantiate(*json);
    cat = Find("Living/Cat")->GetComponent<Home::Character>();
    hm = &eng.world().CreateObject("HomeManager").AddComponent<Home::HomeManager>([&](Home::HomeManager& m) {
      m.character = *cat;
      m.kitchen = *Find("Kitchen")->GetComponent<Home::Kitchen>();
      m.bathRoom = *Find("Bathroom")->GetComponent<Home::BathRoom>();
      m.bedRoom = *Find("Bedroom")->GetComponent<Home::BedRoom>();
      m.foodTable = *Find("FoodTable")->GetComponent<Home::FoodTable>();
    });
    // Every need comfortably met, no chore due: a cat with nothing to think of.
    for (StateType t : kAllStateTypes) SetNeed(t, 0.9f);
    GameState::Current().Chores().SetIsPee(false);
    GameState::Current().Chores().SetIsSick(false);
    cat->GoToRoom(Find("Living"), false, true);
    // The analytics service answers a few frames in; the cat has started by then.
    Seconds(0.1f);
  }

  engine::Object* Find(const std::string& path) const { return canvas->Find(path); }

  bool BubbleShown() const { return cat->bubble && cat->bubble->IsShown(); }
  // Runs frames until the cat plays `name` or `seconds` have passed; whether it did.
  bool WaitFor(const std::string& name, float seconds) {
    for (int i = 0; i < int(seconds * 60); ++i) {
      if (Anim() == name) return true;
      Frame();
    }
    return Anim() == name;
  }
  // The names of the analytics events sent so far.
  std::vector<std::string> Events() {
    std::vector<std::string> names;
    for (const auto& e : eng.analytics().RecentEvents()) names.push_back(e.value("name", ""));
    return names;
  }
};

}  // namespace home_test
