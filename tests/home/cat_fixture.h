#pragma once
// A home in a test: the run-wide objects with the tutorial skipped (see run_wide_game.h), the
// four rooms, the food table and the cat from tests/home/fixtures/cat_home.json, and a home
// manager that knows them. Needs are
// set to exact values, the pointer is pressed at world points, frames are 1/60 s.
#include <filesystem>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/need_math.h"
#include "framework/audio/audio_manager.h"
#include "home/character/bubble.h"
#include "run_wide_game.h"
#include "shared/shared_components.h"
#include "sounds_seen.h"
#include "home/character/character.h"
#include "home/home_components.h"
#include "home/home_manager.h"
#include "home/rooms/bath_room.h"
#include "home/rooms/bed_room.h"
#include "home/rooms/food_table.h"
#include "home/rooms/kitchen.h"
#include "platform/scene/input/input_system.h"
#include "platform/scene/skeleton/skeleton_graphic.h"

namespace home_test {

constexpr float kFrame = 1.0f / 60;

struct CatHome : RunWideGame {
  GameManager* gm = nullptr;
  Home::HomeManager* hm = nullptr;
  Home::Character* cat = nullptr;
  engine::Object* canvas = nullptr;

  explicit CatHome(unsigned seed = 7) {
    eng.random().Seed(seed);
    RegisterSharedComponents(eng.registry());
    RegisterHomeComponents(eng.registry());
    gm = &PlaceRunWide();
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

  // Holds a need at `fraction` (0..1) from now on, as if it had been met that long ago.
  void SetNeed(StateType type, float fraction) {
    State& s = GameState::Current().Needs().Get(type);
    s.current = fraction * 100;
    s.timeSave = need_math::TimeSaveFor(GameState::Current().Now(), s.current, s.reduce);
  }

  void Frame() { eng.Step(kFrame); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  void Seconds(float seconds) {
    for (int i = 0, n = int(seconds * 60 + 0.5f); i < n; ++i) Frame();
  }

  engine::Vec2 Screen(engine::Vec2 world) { return eng.camera().WorldToScreenPoint(world); }
  void Press(engine::Vec2 world) {
    eng.input().Queue(engine::InputSystem::EventType::Press, Screen(world));
    Frame();
  }
  void Move(engine::Vec2 world) {
    eng.input().Queue(engine::InputSystem::EventType::Move, Screen(world));
    Frame();
  }
  void Release(engine::Vec2 world) {
    eng.input().Queue(engine::InputSystem::EventType::Release, Screen(world));
    Frame();
  }
  // Presses on the cat's middle, moves by `by` in steps of 0.05 units, and lets go.
  void Carry(engine::Vec2 by, bool release = true) {
    engine::Vec2 start = cat->transform().Position().xy() + engine::Vec2{0, 1};
    Press(start);
    float length = by.Length();
    int steps = std::max(1, int(length / 0.05f));
    for (int i = 1; i <= steps; ++i) Move(start + by * (float(i) / float(steps)));
    if (release) Release(start + by);
  }

  std::string Anim() const { return cat->CurrentAnimation(); }
  int MarksDrawn() const {
    int n = 0;
    for (int k = 1; k <= 10; ++k) n += cat->anim->skeleton()->GetAttachment("TURNON-d" + std::to_string(k)) != nullptr;
    return n;
  }
  engine::Vec2 CatAt() const { return cat->transform().Position().xy(); }
  bool BubbleShown() const { return cat->bubble && cat->bubble->IsShown(); }
  // Runs frames until the cat plays `name` or `seconds` have passed; whether it did.
  bool WaitFor(const std::string& name, float seconds) {
    for (int i = 0; i < int(seconds * 60); ++i) {
      if (Anim() == name) return true;
      Frame();
    }
    return Anim() == name;
  }
  // How many times `type` started since the last ClearSounds.
  int Sounds(SoundType type) const { return _sounds.Count(type); }
  void ClearSounds() { _sounds.Clear(); }
  bool Logged(const std::string& part) {
    for (const auto& e : eng.log().Entries())
      if (e.message.find(part) != std::string::npos) return true;
    return false;
  }
  // The names of the analytics events sent so far.
  std::vector<std::string> Events() {
    std::vector<std::string> names;
    for (const auto& e : eng.analytics().RecentEvents()) names.push_back(e.value("name", ""));
    return names;
  }

 private:
  SoundsSeen _sounds;
};

}  // namespace home_test
