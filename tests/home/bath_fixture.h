#pragma once
// The bathroom of the real home scene in a test: the game with the tutorial skipped, the sounds,
// assets/scenes/Home.json loaded on its own and the bathroom made current. The pointer is
// pressed, moved and released at world points; frames are 1/60 s.
#include <string>

#include "core/game_manager.h"
#include "core/game_utils.h"
#include "core/need_math.h"
#include "framework/audio/audio_manager.h"
#include "sounds_seen.h"
#include "framework/audio/audio_source_pool.h"
#include "home_scene_fixture.h"
#include "home/rooms/bath_room.h"
#include "platform/base/json.h"
#include "platform/scene/input/input_system.h"

namespace bath_test {

struct BathHome : HomeScene {
  Home::BathRoom* bath = nullptr;
  Home::Character* cat = nullptr;

  BathHome() {
    Run(0.1f);
    GameState::Current().Chores().SetIsPee(false);
    GameState::Current().Chores().SetIsSick(false);
    home->SwitchRoom(Home::RoomType::Bathroom);
    Run(0.2f);
    bath = home->BathRoom();
    cat = home->Character();
  }

  // Holds a need at `fraction` (0..1) from now on.
  void SetNeed(StateType type, float fraction) {
    State& s = GameState::Current().Needs().Get(type);
    s.current = fraction * 100;
    s.timeSave = need_math::TimeSaveFor(GameState::Current().Now(), s.current, s.reduce);
    GameState::Current().Needs().Refresh();
  }

  engine::Vec2 Screen(engine::Vec2 world) { return eng.camera().WorldToScreenPoint(world); }
  void Press(engine::Vec2 world) {
    eng.input().Queue(engine::InputSystem::EventType::Press, Screen(world));
    Step();
  }
  void Move(engine::Vec2 world) {
    eng.input().Queue(engine::InputSystem::EventType::Move, Screen(world));
    Step();
  }
  void Release(engine::Vec2 world) {
    eng.input().Queue(engine::InputSystem::EventType::Release, Screen(world));
    Step();
  }
  // The pointer slides from where it is to `to` in steps of 0.05 units.
  void Slide(engine::Vec2 from, engine::Vec2 to) {
    engine::Vec2 by = to - from;
    int steps = std::max(1, int(by.Length() / 0.05f));
    for (int i = 1; i <= steps; ++i) Move(from + by * (float(i) / float(steps)));
  }
  engine::Vec2 At(const std::string& path) { return Find(path)->transform().Position().xy(); }

  // Taps the bathtub and waits until the cat sits in it.
  void IntoTheBath() {
    bath->ButtonBath();
    for (int i = 0; i < 120 && !bath->IsBath(); ++i) Step();
  }
  engine::Vec2 Mark(int id) { return cat->dirtyBones[std::size_t(id - 1)]->transform().Position().xy(); }
  // Takes the soap up and rubs it over the marks `ids` in turn, keeping hold of it.
  void Scrub(std::initializer_list<int> ids) {
    engine::Vec2 at = At(kSoap);
    Press(at);
    // Straight to each mark, so no other mark point is passed on the way.
    for (int id : ids) {
      at = Mark(id);
      Move(at);
    }
    _finger = at;
  }
  void LetGo() { Release(_finger); }
  // Holds the shower for `seconds`, then lets go.
  void Shower(float seconds) {
    Press(At(kShower));
    Run(seconds);
    Release(At(kShower));
  }
  // How many times `type` started since the last ClearSounds.
  int Sounds(SoundType type) const { return _sounds.Count(type); }
  void ClearSounds() { _sounds.Clear(); }
  bool EventLogged(const std::string& name) {
    for (const auto& e : eng.analytics().RecentEvents())
      if (e.value("name", "") == name) return true;
    return false;
  }
  bool CachePlaying() const {
    AudioSourcePool* cache = AudioManager::Instance ? AudioManager::Instance->soundSourceCache.Get() : nullptr;
    return cache && cache->IsPlaying();
  }
  int Shown(const auto& list) const {
    int n = 0;
    for (const auto& ref : list) n += ref && ref->gameObject().activeSelf();
    return n;
  }

  static constexpr const char* kSoap = "Canvas/Rooms/Bathroom/Contents/Soap";
  static constexpr const char* kShower = "Canvas/Rooms/Bathroom/Front/Shower";
  static constexpr const char* kWater = "Canvas/Rooms/Bathroom/Front/ShowerWater";

 private:
  engine::Vec2 _finger;
  SoundsSeen _sounds;
};

}  // namespace bath_test
