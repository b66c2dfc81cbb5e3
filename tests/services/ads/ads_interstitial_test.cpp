// Interstitials: the timer rule with its remote lengths, the delayed show in real time, the
// network rule, the reloads after failures and the end of a request whose show fails.
#include "services/ads/ads_fixture.h"

#include "platform/engine/time.h"

namespace {

using namespace ads_test;
using Showing = engine::HouseAdService::Showing;

// Shows one interstitial and closes it; answers false when none showed.
bool ShowAndClose(AdsRun& run, bool waitTime) {
  Outcome out;
  run.ads->ShowInterstitial(waitTime, out.Close(), 0);
  // With a delay of 0 the ad is on screen when the call returns, so nothing there means the
  // request was refused. Its completion has then already run inside the call, and no callback is
  // left pointing at `out`.
  if (run.house->OnScreen() != Showing::Interstitial) return false;
  run.Frames(2);
  EXPECT_TRUE(run.house->CloseInterstitial());
  // The completion arrives in the frames after the close, so they must run before `out` goes out
  // of scope.
  run.Frames(2);
  EXPECT_EQ(out.closes, 1) << "the completion runs once, at the close";
  return true;
}

// Whether a timed request now shows an ad; closes it when it does.
bool TimedShows(AdsRun& run) { return ShowAndClose(run, true); }

struct GapCase {
  const char* name;
  std::string remote;
  double notYet;  // seconds after a close at which a timed request still shows nothing
  double by;      // ... and by which one shows
};

class InterstitialGap : public ::testing::TestWithParam<GapCase> {};

// Brackets the moment from both sides. With the default gap of 30, a request 28.5 seconds after
// the close shows nothing and one at 29.5 shows an ad, which puts the limit at about 29, one
// second under the gap.
TEST_P(InterstitialGap, ATimedInterstitialWaitsOneSecondLessThanTheGapAfterTheLastClose) {
  const GapCase& c = GetParam();
  AdsRun run(AdsSetup{c.remote});
  run.Settle();
  ASSERT_TRUE(TimedShows(run)) << "the first one of a run shows as soon as one is ready";
  run.Seconds(c.notYet);
  EXPECT_FALSE(TimedShows(run));
  // Runs only the remainder, 29.5 - 28.5 = 1 second in the default case. It works because a
  // refused request does not restart the count.
  run.Seconds(c.by - c.notYet);
  EXPECT_TRUE(TimedShows(run));
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, InterstitialGap,
    ::testing::Values(GapCase{"Default30", "", 28.5, 29.5},
                      GapCase{"RemoteSwitchTo70", R"({"KEY_AdsTime_Config": 1, "Key_AdsTime_Config_Value": 70})", 68.5,
                              69.5},
                      GapCase{"RemoteNormal45", R"({"AdSetting_time_normal": 45})", 43.5, 44.5},
                      // The switch set to anything but 1 leaves the normal length.
                      GapCase{"SwitchNot1", R"({"KEY_AdsTime_Config": 2, "Key_AdsTime_Config_Value": 70})", 28.5,
                              29.5}),
    [](const auto& info) { return info.param.name; });

// The first timed ad comes before any gap applies. After its close isCanShowAD stays false however
// long the run lasts, and only timed requests look at it, so an untimed one still shows.
TEST(Interstitial, ARemoteGapOfZeroStopsTimedOnesAfterTheFirstButNotUntimedOnes) {
  AdsRun run({R"({"AdSetting_time_normal": 0})"});
  run.Settle();
  ASSERT_TRUE(TimedShows(run));
  run.Seconds(300);
  EXPECT_FALSE(TimedShows(run));
  EXPECT_FALSE(run.ads->isCanShowAD);
  EXPECT_TRUE(ShowAndClose(run, false));
  EXPECT_FALSE(TimedShows(run));
}

TEST(Interstitial, ARequestWithoutAnAdRunsItsCompletionAtOnceAndExactlyOnce) {
  AdsRun run({});
  run.Settle();
  ASSERT_TRUE(TimedShows(run));
  Outcome out;
  run.ads->ShowInterstitial(true, out.Close(), 0);
  EXPECT_EQ(out.closes, 1);
  // A further second of frames would reveal a completion that ran a second time.
  run.Frames(60);
  EXPECT_EQ(out.closes, 1);
  EXPECT_EQ(run.ads->InterstitialsShown(), 1);
}

TEST(Interstitial, ADelayOfTwoSecondsRunsInRealTimeWhileTheGameIsPaused) {
  AdsRun run({});
  run.Settle();
  engine::Time::SetTimeScale(0);
  Outcome out;
  run.ads->ShowInterstitial(false, out.Close(), 2);
  ASSERT_TRUE(run.ads->loadingInter.Get());
  EXPECT_TRUE(run.ads->loadingInter.Get()->activeSelf()) << "the overlay covers the wait";
  // 118 frames are 1.97 seconds, just short of the delay; the 4 below make 122, or 2.03 seconds.
  // With the time scale at 0, a wait in game time would never end.
  run.Frames(118);
  EXPECT_EQ(run.house->OnScreen(), Showing::None);
  EXPECT_TRUE(run.ads->loadingInter.Get()->activeSelf());
  run.Frames(4);
  EXPECT_EQ(run.house->OnScreen(), Showing::Interstitial);
  EXPECT_FALSE(run.ads->loadingInter.Get()->activeSelf()) << "hidden once the ad has opened";
  EXPECT_EQ(out.closes, 0) << "the request is over only at the close";
  run.house->CloseInterstitial();
  run.Frames(2);
  EXPECT_EQ(out.closes, 1);
}

TEST(Interstitial, OfflineARequestEndsAtOnceShowsNothingAndLoadsNothing) {
  AdsRun run({});
  run.Settle();
  // The network goes only after Settle has let an interstitial load, so the refusal comes from the
  // network rule and not from a missing ad. A copy of the settings is changed so that the others
  // stay as they were.
  engine::HouseAdSettings offline = run.house->Settings();
  offline.networkReachable = false;
  run.house->SetSettings(offline);
  const int loads = run.house->Loads().interstitial;
  Outcome out;
  run.ads->ShowInterstitial(false, out.Close(), 2);
  EXPECT_EQ(out.closes, 1);
  EXPECT_FALSE(run.ads->loadingInter.Get()->activeSelf());
  // 200 frames are 3.3 seconds, beyond the 2-second delay asked for, so a show that was merely
  // postponed would appear.
  run.Frames(200);
  EXPECT_EQ(run.house->OnScreen(), Showing::None);
  EXPECT_EQ(run.house->Loads().interstitial, loads);
  EXPECT_EQ(run.ads->InterstitialsShown(), 0);
}

// The three failures use up the first load and both retries, after which nothing is loaded until
// someone asks. That request still ends without an ad, but its load is the fourth and fills, which
// sets the failure count back to 0.
TEST(Interstitial, ThreeLoadFailuresInARowCauseExactlyTwoReloads) {
  AdsRun run({"", LoadsFail(3)});
  run.Settle();
  run.Frames(120);
  EXPECT_EQ(run.house->Loads().interstitial, 3) << "the first load and two retries";
  EXPECT_EQ(run.ads->countLoadIntertitical, 3);
  EXPECT_FALSE(run.house->IsInterstitialReady());
  // The next request starts a fresh load, which fills now.
  Outcome out;
  run.ads->ShowInterstitial(true, out.Close(), 0);
  EXPECT_EQ(out.closes, 1);
  run.Frames(3);
  EXPECT_EQ(run.house->Loads().interstitial, 4);
  EXPECT_TRUE(run.house->IsInterstitialReady());
  EXPECT_EQ(run.ads->countLoadIntertitical, 0);
}

// The failure comes only when the delay is over, with the overlay already up, so that path has to
// undo everything itself: hide the overlay, clear the showing flag, run the completion and load
// another ad.
TEST(Interstitial, AFailedDelayedShowTakesTheOverlayDownAndEndsTheRequest) {
  AdsRun run({});
  run.Settle();
  engine::HouseAdSettings failing = run.house->Settings();
  failing.showFails = true;
  run.house->SetSettings(failing);
  Outcome out;
  run.ads->ShowInterstitial(false, out.Close(), 1);
  run.Seconds(1.2);
  EXPECT_EQ(out.closes, 1) << "a room switch waiting on it goes on";
  EXPECT_FALSE(run.ads->loadingInter.Get()->activeSelf());
  EXPECT_FALSE(run.ads->isShowingIntertitial);
  EXPECT_TRUE(run.house->IsInterstitialReady()) << "a new one was loaded";
}

TEST(Interstitial, ANewRequestReplacesTheCompletionOfOneWaitingForItsDelay) {
  AdsRun run({});
  run.Settle();
  Outcome first, second;
  run.ads->ShowInterstitial(false, first.Close(), 1);
  run.ads->ShowInterstitial(false, second.Close(), 0);
  ASSERT_EQ(run.house->OnScreen(), Showing::Interstitial);
  // Passes the first request's one-second delay while the second one's ad is up. The replaced
  // completion is dropped, not run early or late, so its caller hears nothing.
  run.Seconds(1.5);
  run.house->CloseInterstitial();
  run.Frames(2);
  EXPECT_EQ(first.closes, 0);
  EXPECT_EQ(second.closes, 1);
}

TEST(Interstitial, ShowingCountsAndLogsTheEvent) {
  AdsRun run({});
  run.Settle();
  ASSERT_TRUE(TimedShows(run));
  EXPECT_EQ(run.CountEvents("ADS_INTERTITAL_TOTAL"), 1);
}

}  // namespace
