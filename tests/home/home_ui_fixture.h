#pragma once
// A home display in a test: the run-wide objects (see run_wide_game.h) with a level table of the
// test's, and helpers that build a bar, a flip-book or a display in code.
#include <string>

#include "core/game_manager.h"
#include "run_wide_game.h"
#include "services/services_components.h"

struct HomeUiGame : RunWideGame {
  static constexpr float kFrame = 1.0f / 60;

  GameManager* gm = nullptr;

  // A game manager of its own on a level table of `levels`; the other run-wide objects from
  // their template.
  explicit HomeUiGame(DataLevel levels = DataLevel{{{100, 10}, {200, 20}, {300, 30}}}) {
    gm = &eng.world().CreateObject("GameManager").AddComponent<GameManager>([&](GameManager& m) {
      m.dataLevelPath = "";
      m.dataLevel = levels;
    });
    RegisterServicesComponents(eng.registry());
    PlaceRunWide();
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
