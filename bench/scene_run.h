#pragma once
// One scene of the game for a benchmark, as `--scene NAME` opens it for a returning player: on
// a fake clock and a store in memory, past the tutorial, consent never asked (so no ad starts
// over the scene), its own loading screen gone.
#include <string>

#include "app/game.h"
#include "platform/base/clock.h"
#include "platform/services/ads/unanswered_consent.h"
#include "platform/store/memory_pref_store.h"

struct SceneRun {
  static constexpr float kFrame = 1.0f / 60;

  engine::FakeClock clock{engine::DateTime::ToTicks(2026, 3, 1, 8)};
  engine::MemoryPrefStore store;
  engine::UnansweredConsent consent;
  app::Game game{engine::EngineSettings{}, Services()};

  explicit SceneRun(const char* scene) {
    store.SetInt(std::string(PURR_APP_ID) + "Tutorial", 0);
    store.Save();
    game.Boot(scene);
    for (int i = 0; i < 180; ++i) Advance();  // the scene's own loading screen is gone by 3 s
  }
  engine::EngineServices Services() {
    engine::EngineServices s{&clock, &store};
    s.consent = &consent;
    return s;
  }
  void Advance() {
    clock.AdvanceSeconds(kFrame);
    game.engine().Step(kFrame);
  }
};
