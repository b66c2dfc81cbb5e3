// A scene opened on its own runs with a consent service that never answers: the
// home shows at once, no form covers it, and since consent was never given no ad is asked for.
#include "platform/services/ads/unanswered_consent.h"

#include <gtest/gtest.h>

#include "app/local_services.h"

#include "app/dump.h"
#include "app/game.h"
#include "platform/engine/engine.h"
#include "platform/services/ads/house_ad_service.h"
#include "platform/store/memory_pref_store.h"

namespace {

TEST(UnansweredConsent, TheHomeOpensWithoutTheFormAndWithoutAnyAd) {
  engine::MemoryPrefStore obscured, plain;
  obscured.SetInt(std::string(PURR_APP_ID) + "Tutorial", 0);
  engine::HouseAdService house;
  engine::UnansweredConsent consent;
  engine::EngineSettings settings;
  settings.assetDir = engine::DefaultAssetDir();
  engine::EngineServices services{nullptr, &obscured, &plain};
  services.mediation = &house;
  services.appOpen = &house;
  services.network = &house;
  services.consent = &consent;
  app::Game game(settings, services);
  ASSERT_TRUE(game.Boot("Home"));
  // Well past the moment a fresh store shows the parent's form and the home's loading ends.
  for (int i = 0; i < 60 * 20; ++i) game.engine().Step(1.0f / 60);

  engine::Json dump = app::BuildDump(game.engine());
  EXPECT_EQ(dump["loading"], false) << "nothing holds the loading screen";
  EXPECT_EQ(dump["scene"], "Home");
  EXPECT_EQ(game.engine().localConsent(), nullptr) << "no form to draw";
  EXPECT_FALSE(house.IsInitialized());
  EXPECT_EQ(house.Loads().interstitial + house.Loads().banner + house.Loads().appOpen + house.Loads().rewarded, 0);
  EXPECT_EQ(house.OnScreen(), engine::HouseAdService::Showing::None);
  EXPECT_FALSE(consent.CanRequestAds());
}

}  // namespace

// The same rule in the window and headless: only a scene opened on its own, told nothing about
// the ads, runs without them.
TEST(UnansweredConsent, ChosenForASceneOpenedAloneUnlessTheAdsAreAskedFor) {
  struct Case {
    const char* scene;
    bool adsAsked;
    bool withoutAds;
  } cases[] = {
      {"", false, false},        // a boot: the parent answers the form
      {"Loading", false, false}, // the boot's own first scene
      {"Home", false, true},
      {"AdsLab", false, true},
      {"Home", true, false},
  };
  for (const Case& c : cases) {
    app::Options options;
    options.scene = c.scene;
    if (c.adsAsked) options.ads.network = true;
    EXPECT_EQ(app::SceneWithoutAds(options), c.withoutAds) << c.scene << (c.adsAsked ? " with --ads" : "");
  }
}
