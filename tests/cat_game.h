#pragma once
// A game with a cat in a test: the run-wide objects of run_wide_game.h with the tutorial
// skipped, and frames of 1/60 s. The fixture built on it places the cat (`Cat` is its body's or
// its brain's type). Needs are set to exact values and the pointer is pressed at world points.
#include <algorithm>
#include <string>

#include "core/game_manager.h"
#include "core/need_math.h"
#include "platform/scene/input/input_system.h"
#include "platform/scene/skeleton/skeleton_graphic.h"
#include "run_wide_game.h"
#include "shared/shared_components.h"
#include "sounds_seen.h"

template <class Cat>
struct CatGame : RunWideGame {
  static constexpr float kFrame = 1.0f / 60;

  GameManager* gm = nullptr;
  Cat* cat = nullptr;

  // `registerScene` adds the scene's component types; `part` is what of the run-wide objects the
  // scene has (the services need a test that links them).
  CatGame(unsigned seed, void (*registerScene)(engine::ComponentRegistry&), RunWidePart part) {
    eng.random().Seed(seed);
    RegisterSharedComponents(eng.registry());
    if (registerScene) registerScene(eng.registry());
    gm = &PlaceRunWide(part);
  }

  // Holds a need at `fraction` (0..1) from now on, as if it had been met that long ago.
  void SetNeed(StateType type, float fraction) {
    GameState& state = GameState::Current();
    State& s = state.Needs().Get(type);
    s.current = fraction * 100;
    s.timeSave = need_math::TimeSaveFor(state.Now(), s.current, s.reduce);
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
    engine::Vec2 start = CatAt() + engine::Vec2{0, 1};
    Press(start);
    float length = by.Length();
    int steps = std::max(1, int(length / 0.05f));
    for (int i = 1; i <= steps; ++i) Move(start + by * (float(i) / float(steps)));
    if (release) Release(start + by);
  }

  std::string Anim() const { return cat->CurrentAnimation(); }
  engine::Vec2 CatAt() const { return cat->transform().Position().xy(); }
  int MarksDrawn() const {
    int n = 0;
    for (int k = 1; k <= 10; ++k) n += cat->anim->skeleton()->GetAttachment("TURNON-d" + std::to_string(k)) != nullptr;
    return n;
  }
  // Whether every attachment of the data's skin `name` is in the cat's combined skin.
  bool Wears(const std::string& name) const {
    const engine::Skeleton* skeleton = cat->anim->skeleton();
    const engine::Skin* worn = skeleton->GetSkin();
    const engine::Skin* part = skeleton->Data().FindSkin(name);
    if (!worn || !part || part->Empty()) return false;
    for (const auto& [slot, attachments] : part->slots)
      for (const auto& [attachment, data] : attachments)
        if (worn->Find(slot, attachment) != data) return false;
    return true;
  }
  // How many times `type` started since the last ClearSounds.
  int Sounds(SoundType type) const { return _sounds.Count(type); }
  void ClearSounds() { _sounds.Clear(); }
  bool Logged(const std::string& part) {
    for (const auto& e : eng.log().Entries())
      if (e.message.find(part) != std::string::npos) return true;
    return false;
  }

 private:
  SoundsSeen _sounds;
};
