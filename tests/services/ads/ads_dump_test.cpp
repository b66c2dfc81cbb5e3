// What the driver's dump says about the ads, as a script reads it.
#include "services/ads/ads_dump.h"
#include "services/ads/ads_fixture.h"

namespace {

using namespace ads_test;

TEST(AdsDump, FollowsConsentWhatIsOnScreenAndTheRewardsDelivered) {
  AdsRun run({});
  run.Settle(nullptr);
  // A snapshot, taken while the form is still unanswered; the later checks call DumpAds again to
  // see the new state.
  engine::Json d = DumpAds();
  EXPECT_EQ(d["initialized"], false);
  EXPECT_EQ(d["consent"], "unknown");
  EXPECT_TRUE(d["showing"].is_null());
  run.consent->Choose(kAccept);
  run.Frames(5);
  EXPECT_EQ(DumpAds()["consent"], "granted");
  EXPECT_EQ(DumpAds()["initialized"], true);

  Outcome out;
  run.ads->ShowInterstitial(false, out.Close(), 1);
  EXPECT_EQ(DumpAds()["showing"], "loading");
  // 72 frames, enough for the one-second delay to end and the ad to replace the overlay.
  run.Seconds(1.2);
  EXPECT_EQ(DumpAds()["showing"], "interstitial");
  run.house->CloseInterstitial();
  run.Frames(2);
  EXPECT_EQ(DumpAds()["interstitials"], 1);
  EXPECT_EQ(DumpAds()["canShowAD"], false) << "the timer runs";

  run.Seconds(1);  // the video loads
  run.ads->ShowVideoReward(out.Result());
  EXPECT_EQ(DumpAds()["showing"], "rewarded");
  run.house->FinishRewarded();
  run.Frames(3);
  EXPECT_EQ(DumpAds()["rewarded"], 1);
  // Results are counted by value, so a video that ends without an answer would add to neither.
  EXPECT_EQ(DumpAds()["rewards"], (engine::Json{{"true", 1}, {"false", 0}}));
  EXPECT_EQ(DumpAds()["canShowResume"], false);

  run.ads->ShowBanner();
  EXPECT_EQ(DumpAds()["showing"], "banner");
  EXPECT_EQ(DumpAds()["bannerVisible"], true);
}

TEST(AdsDump, ConsentReadsLimitedOrDeniedFromTheStoredAnswer) {
  // Each turn destroys its run, so the next answer meets an empty store and a new manager.
  for (auto [answer, name] : {std::pair{kNonPersonalised, "limited"}, std::pair{kAllOff, "denied"}}) {
    AdsRun run({});
    run.Settle(&answer);
    EXPECT_EQ(DumpAds()["consent"], name);
  }
}

// Also holds after other tests in the same process, because ~AdsRun destroys its engine and the
// manager with it.
TEST(AdsDump, IsNullWithoutAManager) { EXPECT_TRUE(DumpAds().is_null()); }

}  // namespace
