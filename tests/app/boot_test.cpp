/*
 * Boots the game with a store in memory and steps it until the Home scene is active, then checks
 * what is loaded by then and how LoadingManager runs its callbacks. The bar's fill and the
 * engine's clock are sampled along the way to tie the callbacks to the loading screen's progress.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/dump.h"
#include "app/game.h"
#include "framework/loading/loading_manager.h"
#include "platform/engine/engine.h"
#include "platform/scene/ui/image.h"
#include "platform/store/memory_pref_store.h"

namespace {
engine::EngineSettings Settings() {
  engine::EngineSettings s;
  s.assetDir = engine::DefaultAssetDir();
  return s;
}
}  // namespace

TEST(Boot, TheHomesFirstFrameSeesTheFoodAndWardrobeAndItsCallbacksRunInTheirOrders) {
  engine::MemoryPrefStore store;
  app::Game game(Settings(), {nullptr, &store});
  ASSERT_TRUE(game.Boot());
  engine::Engine& e = game.engine();
  // Stops in the very frame Home becomes active, or after 600 steps.
  for (int i = 0; i < 60 * 10 && e.world().ActiveSceneName() != "Home"; ++i) e.Step(1.0f / 60);
  ASSERT_EQ(e.world().ActiveSceneName(), "Home");

  // The first frame of the home: the stock and the wardrobe were read in the plugins scene.
  engine::Json dump = app::BuildDump(e);
  EXPECT_EQ(dump["loading"], true);
  EXPECT_FALSE(dump["food"].empty()) << dump["food"].dump();
  EXPECT_FALSE(dump["fashion"]["fashionSkin"].empty()) << dump["fashion"].dump();

  // What the home's objects register now runs at the next data step and at the end.
  LoadingManager* loading = LoadingManager::Instance();
  ASSERT_TRUE(loading);
  std::string order;
  // -1 means not yet seen; only the first data callback records the bar.
  float barAtData = -1;
  double full = -1, ended = -1;
  for (char name : std::string("ABC")) {
    loading->AddCallBackLoadData([&, name] {
      order += std::string("data") + name + " ";
      if (barAtData < 0) barAtData = loading->sliderFill->fillAmount;
    });
    loading->AddCallBackEndLoading([&, name] {
      order += std::string("end") + name + " ";
      ended = e.time().time;
    });
  }
  for (int i = 0; i < 60 * 5 && ended < 0; ++i) {
    e.Step(1.0f / 60);
    if (full < 0 && loading->sliderFill->fillAmount >= 1) full = e.time().time;
  }
  // Registered as A, B, C: the data callbacks run last in, first out, the end ones in the order
  // added.
  EXPECT_EQ(order, "dataC dataB dataA endA endB endC ");
  EXPECT_GE(barAtData, 0.85f - 1e-4f);
  EXPECT_LE(barAtData, 0.9f + 1e-4f);
  // Both times are read in whole frames of 1/60 second, so two frames of slack are allowed.
  EXPECT_NEAR(ended - full, 0.3, 2.0 / 60);
  EXPECT_EQ(app::BuildDump(e)["loading"], false);
}
