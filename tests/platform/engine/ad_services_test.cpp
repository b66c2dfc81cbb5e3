// The ad and consent services every engine has: local ones when none are given, the given ones
// otherwise, and the focus reaching the app-state notifier.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/services/ads/house_ad_service.h"
#include "platform/services/ads/local_consent_service.h"
#include "platform/store/memory_pref_store.h"

TEST(AdServices, AnEngineWithoutThemMakesHouseAdsAndAConsentThatAnswersItself) {
  engine::Engine eng;
  ASSERT_NE(eng.houseAds(), nullptr);
  // One object plays both roles: the house ads are the very mediation service that the engine
  // hands out.
  EXPECT_EQ(static_cast<engine::MediationSdk*>(eng.houseAds()), &eng.mediation());
  EXPECT_TRUE(eng.network().IsReachable());
  ASSERT_NE(eng.localConsent(), nullptr);
  bool answered = false;
  eng.consent().RequestInfoUpdate({}, {});
  eng.Step(1.0f / 60);
  // The flag turns true only if the callback runs and brings no error, so silence and failure both
  // fail the test.
  eng.consent().LoadAndShowConsentFormIfRequired([&](std::optional<engine::ConsentError> e) { answered = !e; });
  // The answer may take some frames to arrive, so the engine is stepped a few times before the
  // check.
  for (int i = 0; i < 3; ++i) eng.Step(1.0f / 60);
  EXPECT_TRUE(answered) << "nobody is there to answer a form";
  EXPECT_EQ(eng.plainStore().GetString(engine::kTcfPurposeConsents, ""), "1100001011") << "the child-safe answer";
}

TEST(AdServices, GivenServicesAreUsedAndTheFocusReachesTheAppStateListener) {
  // These are passed to the engine by address, so they are declared before it: locals are
  // destroyed in reverse order, and the engine must go first. The consent service likewise comes
  // after the store it uses.
  engine::HouseAdService house;
  engine::MemoryPrefStore plain;
  engine::LocalConsentService consent(plain);
  engine::EngineServices services;
  services.mediation = &house;
  services.appOpen = &house;
  services.network = &house;
  services.consent = &consent;
  engine::Engine eng({}, services);
  EXPECT_EQ(eng.houseAds(), &house);
  EXPECT_EQ(eng.localConsent(), &consent);
  std::vector<engine::AppState> states;
  // The listener is set before the focus changes, so that it can't miss the first one.
  eng.appOpen().SetAppStateListener([&](engine::AppState s) { states.push_back(s); });
  eng.SetFocus(false);
  eng.SetFocus(true);
  eng.Step(1.0f / 60);
  // Losing focus means Background and regaining it Foreground. Comparing the whole list also
  // catches a repeated, swapped or extra notification.
  EXPECT_EQ(states, (std::vector<engine::AppState>{engine::AppState::Background, engine::AppState::Foreground}));
}
