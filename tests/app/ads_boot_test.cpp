// A whole boot with the house ads and the consent form: the parent is asked before any ad, the
// loading screen waits for the answer, and the answer is kept for the next start.
#include <gtest/gtest.h>

#include "app/dump.h"
#include "app/game.h"
#include "platform/engine/engine.h"
#include "platform/services/ads/house_ad_service.h"
#include "platform/services/ads/local_consent_service.h"
#include "platform/store/memory_pref_store.h"
#include "services/ads/ads_manager.h"

namespace {

// What survives a restart: the device's two stores.
struct Device {
  engine::MemoryPrefStore obscured, plain;
};

// One start of the game on the device, with the form waiting for the test's answer.
struct Start {
  engine::HouseAdService house;
  engine::LocalConsentService consent;
  app::Game game;

  explicit Start(Device& device) : consent(device.plain), game(Settings(), Services(device)) {
    EXPECT_TRUE(game.Boot());
  }
  static engine::EngineSettings Settings() {
    engine::EngineSettings s;
    s.assetDir = engine::DefaultAssetDir();
    return s;
  }
  engine::EngineServices Services(Device& device) {
    engine::EngineServices s{nullptr, &device.obscured, &device.plain};
    s.mediation = &house;
    s.appOpen = &house;
    s.network = &house;
    s.consent = &consent;
    return s;
  }
  void Seconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) game.engine().Step(1.0f / 60);
  }
  engine::Json Dump() { return app::BuildDump(game.engine()); }
  bool InterstitialShows() {
    int closes = 0;
    AdsManager::Instance->ShowInterstitial(true, [&] { ++closes; }, 0);
    const bool shown = house.OnScreen() == engine::HouseAdService::Showing::Interstitial;
    house.CloseInterstitial();
    Seconds(0.1);
    EXPECT_EQ(closes, 1);
    return shown;
  }
};

TEST(AdsBoot, AFreshStoreAsksTheParentBeforeAnyAdAndTheBootWaitsForTheAnswer) {
  Device device;
  Start start(device);
  start.Seconds(12);
  ASSERT_TRUE(start.consent.FormShown());
  EXPECT_EQ(start.Dump()["loading"], true) << "held while the form is up";
  EXPECT_EQ(start.Dump()["ads"]["consent"], "unknown");
  EXPECT_FALSE(start.house.IsInitialized());
  EXPECT_EQ(start.house.Loads().interstitial + start.house.Loads().banner + start.house.Loads().appOpen, 0);
  start.consent.Choose({engine::ConsentChoice::AcceptAll, {}});
  start.Seconds(8);
  EXPECT_EQ(start.Dump()["loading"], false);
  EXPECT_EQ(start.Dump()["scene"], "Home");
  EXPECT_EQ(start.Dump()["ads"]["consent"], "granted");
  EXPECT_TRUE(start.InterstitialShows());
}

TEST(AdsBoot, NonPersonalisedAdsStillShowAndTheAnswerIsKeptForTheNextStart) {
  Device device;
  {
    Start first(device);
    first.Seconds(12);
    ASSERT_TRUE(first.consent.FormShown());
    first.consent.Choose({engine::ConsentChoice::NonPersonalised, {}});
    first.Seconds(8);
    EXPECT_TRUE(first.InterstitialShows());
    EXPECT_FALSE(AdsManager::Instance->CanShowPersonalizedAds());
    EXPECT_EQ(first.Dump()["ads"]["consent"], "limited");
  }
  Start second(device);
  second.Seconds(10);
  EXPECT_EQ(second.consent.FormsShown(), 0);
  EXPECT_EQ(second.Dump()["loading"], false);
  EXPECT_EQ(second.Dump()["ads"]["consent"], "limited");
  EXPECT_TRUE(second.InterstitialShows());
  EXPECT_FALSE(second.house.Consent()) << "the SDK still may not personalise";
}

}  // namespace
