#pragma once
// A home display in a test: an engine on a fake clock and a store in memory, the game state with
// the tutorial skipped, and helpers that build a bar, a flip-book or a display in code.
#include <string>

#include "core/game_manager.h"
#include "platform/engine/engine.h"
#include "platform/store/memory_pref_store.h"

struct HomeUiGame {
  static constexpr float kFrame = 1.0f / 60;

  engine::FakeClock clock{engine::DateTime::ToTicks(2026, 3, 1, 8)};
  engine::MemoryPrefStore store;
  engine::Engine eng{engine::EngineSettings{}, engine::EngineServices{&clock, &store}};
  GameManager* gm = nullptr;

  explicit HomeUiGame(DataLevel levels = DataLevel{{{100, 10}, {200, 20}, {300, 30}}}) {
    gm = &eng.world().CreateObject("GameManager").AddComponent<GameManager>([&](GameManager& m) {
      m.isSkipTutorial = true;
      m.dataLevelPath = "";
      m.dataLevel = levels;
    });
    Step();
  }
  void Step() { eng.Step(kFrame); }
  // Runs frames for `seconds` of game time.
  void Run(float seconds) {
    for (int i = 0, n = int(seconds / kFrame + 0.5f); i < n; ++i) Step();
  }
  engine::Object& Ui(const std::string& name, engine::Object* parent = nullptr) {
    engine::Object& o = eng.world().CreateObject(name, parent);
    o.transform().MakeRect();
    return o;
  }
};
