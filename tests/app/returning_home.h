#pragma once
// The real game opened on the home past the tutorial, as a returning player sees it, stepped
// frame by frame on a fake clock.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/game.h"
#include "platform/base/clock.h"
#include "platform/store/memory_pref_store.h"

class ReturningHome : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  ReturningHome() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    store_.SetInt(std::string(PURR_APP_ID) + "Tutorial", 0);
    store_.Save();
    EXPECT_TRUE(game_.Boot("Home"));
  }

  void Step(int frames) {
    for (int i = 0; i < frames; ++i) {
      clock_.AdvanceSeconds(kFrame);
      game_.engine().Step(kFrame);
    }
  }

  static engine::EngineSettings Settings() {
    engine::EngineSettings s;
    s.assetDir = engine::DefaultAssetDir();
    return s;
  }

  engine::FakeClock clock_{engine::DateTime::ToTicks(2026, 3, 1, 8)};
  engine::MemoryPrefStore store_;
  app::Game game_{Settings(), engine::EngineServices{&clock_, &store_}};
};
