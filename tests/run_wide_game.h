#pragma once
// An engine in a test with the run-wide objects every scene runs with, made from their template
// as the boot makes them: on a fake clock at 08:00 on 1 March 2026 and a store in memory, with
// the ads kept quiet (consent is never answered, so no ad starts and no form covers the scene)
// and the tutorial skipped unless the test plays a first game. A fixture that places the
// services part registers the services' components first (its test links them). A hold on the
// input lock left over while the cat idles fails the test.
#include <gtest/gtest.h>

#include <string>

#include "core/core_components.h"
#include "core/game_manager.h"
#include "core/game_state.h"
#include "framework/framework_components.h"
#include "framework/loading/run_wide.h"
#include "platform/engine/engine.h"
#include "platform/scene/input/input_system.h"
#include "platform/scene/object.h"
#include "platform/services/ads/unanswered_consent.h"
#include "platform/store/memory_pref_store.h"

struct RunWideGame {
  static constexpr float kFrame = 1.0f / 60;

  engine::FakeClock clock{engine::DateTime::ToTicks(2026, 3, 1, 8)};
  engine::MemoryPrefStore store;
  engine::UnansweredConsent quietConsent;
  engine::Engine eng;

  explicit RunWideGame(bool firstGame = false) : eng(Settings(firstGame), Services()) {
    GameManager::ResetRunFlags();
    GameManager::IsAction.ForgetStuckReports();
    RegisterFrameworkComponents(eng.registry());
    RegisterCoreComponents(eng.registry());
  }
  ~RunWideGame() {
    // Every hold ends with its action: one left over while the cat idles is a fault of the game.
    EXPECT_EQ(GameManager::IsAction.StuckReports(), 0) << "the input lock stayed held with nothing going on";
    GameManager::ResetRunFlags();
  }
  RunWideGame(const RunWideGame&) = delete;
  RunWideGame& operator=(const RunWideGame&) = delete;

  // Makes the run-wide objects (a game manager the test made itself stays).
  GameManager& PlaceRunWide(RunWidePart part = RunWidePart::All) {
    ::PlaceRunWide(eng.world(), part);
    return GameManager::Current();
  }
  // One frame of 1/60 s, the clock moving with it; `seconds` of them.
  void Step() {
    clock.AdvanceSeconds(kFrame);
    eng.Step(kFrame);
  }
  void Run(float seconds) {
    for (int i = 0, n = int(seconds / kFrame + 0.5f); i < n; ++i) Step();
  }

  // Pointer events at world points, each followed by a frame, as a finger gives them.
  engine::Vec2 Screen(engine::Vec2 world) { return eng.camera().WorldToScreenPoint({world.x, world.y, 0}); }
  void Pointer(engine::InputSystem::EventType type, engine::Vec2 world) {
    eng.input().Queue(type, Screen(world));
    Step();
  }
  void Press(engine::Vec2 world) { Pointer(engine::InputSystem::EventType::Press, world); }
  void Move(engine::Vec2 world) { Pointer(engine::InputSystem::EventType::Move, world); }
  void Release(engine::Vec2 world) { Pointer(engine::InputSystem::EventType::Release, world); }

  engine::Object* Find(const std::string& path) { return eng.world().Find(path); }
  bool Active(const std::string& path) {
    engine::Object* o = Find(path);
    return o && o->activeInHierarchy();
  }
  // The running game's need as a number 0..100.
  float Need(StateType type) const { return GameState::Current().Needs().Get(type).current; }

 private:
  static engine::EngineSettings Settings(bool firstGame) {
    engine::EngineSettings s;
    s.game["switches"]["isSkipTutorial"] = !firstGame;
    return s;
  }
  engine::EngineServices Services() {
    engine::EngineServices s{&clock, &store};
    s.consent = &quietConsent;
    return s;
  }
};
