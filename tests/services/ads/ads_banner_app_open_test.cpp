// The banner, the app-open ad on return with its resume timer, and the revenue reports.
#include "services/ads/ads_fixture.h"

#include "core/game_utils.h"
#include "core/root_manager.h"

namespace {

using namespace ads_test;
using Showing = engine::HouseAdService::Showing;

// An empty reference counts as inactive. Only the object's own flag is read, not whether its
// parents are active.
bool Active(const engine::Ref<engine::Object>& o) { return o.Get() && o.Get()->activeSelf(); }

TEST(Banner, OnlineItShowsAtTheBottomUntilHidden) {
  AdsRun run({});
  run.Settle();
  EXPECT_FALSE(run.house->BannerVisible()) << "loaded and hidden at the start";
  run.ads->ShowBanner();
  run.Frames(2);
  EXPECT_TRUE(Active(run.ads->bannerAds));
  EXPECT_TRUE(run.house->BannerVisible());
  run.ads->HideBanner();
  // Checked with no frame in between: hiding takes effect within the call.
  EXPECT_FALSE(Active(run.ads->bannerAds));
  EXPECT_FALSE(run.house->BannerVisible());
}

TEST(Banner, OfflineItIsShownAndHiddenAtOnceAndTheEventStillLogged) {
  AdsRun run({"", Offline()});
  run.Settle();
  run.ads->ShowBanner();
  // Looked at before any frame runs, so the banner is already hidden when the call returns; the
  // frames after it show that it does not come up later either.
  EXPECT_FALSE(Active(run.ads->bannerAds));
  run.Frames(2);
  EXPECT_FALSE(run.house->BannerVisible());
  EXPECT_FALSE(run.ads->BannerShown());
  EXPECT_EQ(run.CountEvents("ADS_BANNER_TOTAL"), 1);
}

TEST(Banner, WithTheTestSwitchItStaysHidden) {
  AdsRun run({});
  run.Instantiate("RootManager")->GetComponent<RootManager>()->isTestAD = true;
  run.Settle();
  run.ads->ShowBanner();
  run.Frames(2);
  EXPECT_FALSE(Active(run.ads->bannerAds));
  EXPECT_FALSE(run.house->BannerVisible());
  // Unlike the offline case, which still logs the event once, the test switch stops the event as
  // well.
  EXPECT_EQ(run.CountEvents("ADS_BANNER_TOTAL"), 0);
}

// The first load and two retries use up the three failures, which leaves the counter at 3. Showing
// the banner then starts load number four, which succeeds, and the banner appears.
TEST(Banner, AfterTwoRetriesTheNextShowStartsAFreshLoad) {
  AdsRun run({"", LoadsFail(3)});
  run.Settle();
  run.Frames(10);
  EXPECT_EQ(run.house->Loads().banner, 3);
  EXPECT_EQ(run.ads->_bannerReload, 3);
  run.ads->ShowBanner();
  run.Frames(2);
  EXPECT_EQ(run.house->Loads().banner, 4);
  EXPECT_TRUE(run.house->BannerVisible());
}

TEST(Interstitial, WithTheTestSwitchNoneIsEverShown) {
  AdsRun run({});
  run.Instantiate("RootManager")->GetComponent<RootManager>()->isTestAD = true;
  run.Settle();
  // Makes sure an ad was ready, so that the switch is the only reason none appears.
  ASSERT_TRUE(run.house->IsInterstitialReady());
  Outcome out;
  run.ads->ShowInterstitial(false, out.Close(), 0);
  // The close callback still runs once, so a caller waiting for the ad to end can go on.
  EXPECT_EQ(out.closes, 1);
  EXPECT_EQ(run.house->OnScreen(), Showing::None);
}

// Plays one rewarded video to its end and close.
void WatchVideo(AdsRun& run) {
  run.Seconds(1.5);
  Outcome out;
  run.ads->ShowVideoReward(out.Result());
  ASSERT_EQ(run.house->OnScreen(), Showing::Rewarded);
  // The result arrives through the frames that follow, so it is checked only after them.
  run.house->FinishRewarded();
  run.Frames(3);
  ASSERT_EQ(out.results, std::vector<bool>{true});
}

// Plays the app going to the background and coming back. A frame passes while the focus is lost,
// and two more after the return give an ad time to open.
void LeaveAndReturn(AdsRun& run) {
  run.eng->SetFocus(false);
  run.Frames(1);
  run.eng->SetFocus(true);
  run.Frames(2);
}

// One wait between the end of a rewarded video and the return to the app, with whether an ad is
// then expected.
struct ResumeCase {
  const char* name;
  double secondsAfterVideo;
  bool shows;
};

class ResumeAfterVideo : public ::testing::TestWithParam<ResumeCase> {};

TEST_P(ResumeAfterVideo, AnAppOpenAdShowsOnReturnOnlyOnceTheResumeTimerHasRunOut) {
  AdsRun run({});
  run.Settle();
  ASSERT_TRUE(run.ads->IsAdAvailable());
  ASSERT_EQ(run.ads->Timer_Resume, 30) << "the remote default";
  WatchVideo(run);
  // Counted from the return of WatchVideo, which has already run a few frames since the video
  // ended. The cases place the turning point between 28 and 29.2 seconds of this wait.
  run.Seconds(GetParam().secondsAfterVideo);
  LeaveAndReturn(run);
  EXPECT_EQ(run.house->OnScreen() == Showing::AppOpen, GetParam().shows);
  EXPECT_EQ(run.ads->isShowingAd, GetParam().shows);
}

// The last argument turns each case's name into the test's suffix. GoogleTest allows only letters,
// digits and underscores there, hence "After29s" for a wait of 29.2 seconds.
INSTANTIATE_TEST_SUITE_P(Returns, ResumeAfterVideo,
                         ::testing::Values(ResumeCase{"After5s", 5, false}, ResumeCase{"After28s", 28, false},
                                           ResumeCase{"After29s", 29.2, true}, ResumeCase{"After60s", 60, true}),
                         [](const auto& info) { return info.param.name; });

TEST(AppOpen, ClosingOneShownOnReturnRestartsTheResumeTimerAndLoadsTheNext) {
  AdsRun run({});
  run.Settle();
  // No ad has been shown in this run yet, so the first return brings one up without any wait.
  LeaveAndReturn(run);
  ASSERT_EQ(run.house->OnScreen(), Showing::AppOpen);
  EXPECT_TRUE(run.ads->isResumeShowAD);
  run.house->CloseAppOpen();
  run.Frames(3);
  EXPECT_FALSE(run.ads->isShowingAd);
  EXPECT_FALSE(run.ads->isResumeShowAD);
  EXPECT_FALSE(run.ads->isCanshowADReumseCheck);
  EXPECT_TRUE(run.ads->IsAdAvailable()) << "the next one is loaded";
  // An ad is loaded, as just checked, so only the restarted timer can keep this return quiet.
  LeaveAndReturn(run);
  EXPECT_EQ(run.house->OnScreen(), Showing::None) << "not again before the timer has run out";
}

// Either sign of a tutorial is enough to block the ad: the pending mark without a step, or a step
// without the mark. Only with both cleared does the return show one.
TEST(AppOpen, NoneShowsOnReturnWhileTheTutorialRuns) {
  struct Case {
    const char* what;
    bool markPending;
    GameManager::Tutorial step;
    bool shows;
  } cases[] = {
      {"a tutorial run before the home gives it a step", true, GameManager::Tutorial::None, false},
      {"in the middle of a step", true, GameManager::Tutorial::Eat, false},
      {"its last step, the mark already cleared", false, GameManager::Tutorial::Play, false},
      {"the tutorial done", false, GameManager::Tutorial::None, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new run for each case, so an ad shown in one cannot hold back the next through the resume
    // timer.
    AdsRun run({});
    run.Settle();
    ASSERT_TRUE(run.ads->IsAdAvailable());
    GameUtils::SetIsTutorial(c.markPending);
    run.gm->SetTutorialType(c.step);
    LeaveAndReturn(run);
    EXPECT_EQ(run.house->OnScreen() == Showing::AppOpen, c.shows);
  }
}

TEST(AppOpen, TheRemoteSwitchTurnsAdsOnReturnOff) {
  AdsRun run({R"({"AdSetting_ResumeGame": 0})"});
  run.Settle();
  LeaveAndReturn(run);
  // The direct call below does show an ad, so one was loaded and the switch closes only the path
  // taken on return.
  EXPECT_EQ(run.house->OnScreen(), Showing::None);
  run.ads->ShowAdIfAvailable();  // the home's first entry still may
  EXPECT_EQ(run.house->OnScreen(), Showing::AppOpen);
}

TEST(AppOpen, LoadFailuresGetTwoRetriesAndAnUnsetUnitLoadsNothing) {
  AdsRun run({"", LoadsFail(5)});
  run.Settle();
  run.Frames(10);
  // Five failures are set up but only three loads happen, the first and two retries: loading stops
  // at its own limit, not because the failures ran out.
  EXPECT_EQ(run.house->Loads().appOpen, 3);
  EXPECT_FALSE(run.ads->IsAdAvailable());
}

TEST(Revenue, EachImpressionIsReportedToAttributionAndAnalyticsUnderItsOwnName) {
  AdsRun run({});
  run.Settle();
  Outcome out;
  run.ads->ShowInterstitial(false, out.Close(), 0);
  run.Frames(2);
  // Stays null unless a matching event is found, which the assertion after the loop catches; with
  // several matches the last one wins.
  engine::Json impression;
  for (auto& e : run.analytics->RecentEvents())
    if (e["name"] == "ad_impression") impression = e["params"];
  ASSERT_TRUE(impression.is_object()) << "sent as it is, not upper-cased";
  EXPECT_EQ(impression["ad_platform"], "house_mediation");
  EXPECT_EQ(impression["ad_source"], "house");
  EXPECT_EQ(impression["ad_unit_name"], "interstitial");
  EXPECT_EQ(impression["currency"], "USD");
  EXPECT_EQ(impression["value"], 0.0);
  const engine::Json records = run.attribution->RecentRecords();
  // Has to be an assertion that stops the test, since the lines below index the first record.
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]["params"]["network"], "house");
  EXPECT_EQ(records[0]["params"]["currency"], "USD");
}

TEST(Revenue, AnAppOpenAdsPaidValueIsReportedInWholeUnits) {
  AdsRun run({});
  run.Settle();
  // The paid value comes in millionths of the currency unit: 2500000 / 1000000 = 2.5.
  run.ads->AppOpenPaidEvent(2500000, "EUR");
  const engine::Json records = run.attribution->RecentRecords();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_DOUBLE_EQ(records[0]["params"]["revenue"].get<double>(), 2.5);
  EXPECT_EQ(records[0]["params"]["currency"], "EUR");
  const engine::Json last = run.analytics->RecentEvents().back();
  EXPECT_EQ(last["name"], "ad_impression");
  // The parameters are compared as a whole, so an extra or a missing one fails the test too.
  EXPECT_EQ(last["params"], (engine::Json{{"ad_platform", "house_app_open"},
                                          {"ad_source", "house_app_open"},
                                          {"value", 2.5},
                                          {"currency", "USD"}}));
}

TEST(Revenue, AnImpressionWithoutARevenueIsNotReported) {
  AdsRun run({});
  run.Settle();
  // A missing revenue is not the same as a revenue of zero: the interstitial above is reported
  // with the value 0.0, while this one leaves no record and no event.
  run.ads->ImpressionDataReadyEvent({"house", "banner", "p", "i", std::nullopt});
  EXPECT_EQ(run.attribution->RecentRecords().size(), 0u);
  EXPECT_EQ(run.CountEvents("ad_impression"), 0);
}

}  // namespace
