// The rewarded-video contract every reward of the game is paid through.
#include "services/ads/ads_fixture.h"

#include "core/root_manager.h"
#include "framework/effects/text_effect_manager.h"
#include "framework/language/language_manager.h"
#include "framework/saved_setting.h"
#include "framework/widgets/button_scale_animation.h"
#include "platform/scene/ui/text.h"

namespace {

using namespace ads_test;
using Showing = engine::HouseAdService::Showing;

struct OrderCase {
  const char* name;
  engine::RewardOrder order;
};

class RewardOrder : public ::testing::TestWithParam<OrderCase> {};

// The steps after the video are counted in frames: the first brings the reward and the close, the
// second pays the caller. Both orders must give the same result, so the payment cannot depend on
// the close coming last.
TEST_P(RewardOrder, TheCallerGetsTrueOnceOneFrameAfterTheRewardInEitherOrder) {
  engine::HouseAdSettings settings;
  settings.rewardOrder = GetParam().order;
  AdsRun run({"", settings});
  run.Settle();
  run.Seconds(1.5);  // the first video loads
  Outcome out;
  run.ads->ShowVideoReward(out.Result());
  ASSERT_EQ(run.house->OnScreen(), Showing::Rewarded);
  run.Frames(3);
  ASSERT_TRUE(run.house->FinishRewarded());
  run.Frames(1);  // the reward and the close arrive
  EXPECT_TRUE(out.results.empty()) << "paid one frame after the report, not in it";
  run.Frames(1);
  EXPECT_EQ(out.results, std::vector<bool>{true});
  // Five more seconds, longer than the wait for a video, would bring out a second payment or a
  // late false.
  run.Frames(300);
  EXPECT_EQ(out.results, std::vector<bool>{true});
  EXPECT_EQ(run.ads->RewardsTrue(), 1);
}

INSTANTIATE_TEST_SUITE_P(Orders, RewardOrder,
                         ::testing::Values(OrderCase{"BeforeClose", engine::RewardOrder::BeforeClose},
                                           OrderCase{"AfterClose", engine::RewardOrder::AfterClose}),
                         [](const auto& info) { return info.param.name; });

// An early close gives no result, not even false, so a caller must not block until it is answered.
// The six seconds outlast the wait for a video and give the next one time to load.
TEST(Rewarded, ClosingEarlyCallsNothingAndTheNextRequestWorks) {
  AdsRun run({});
  run.Settle();
  run.Seconds(1.5);
  Outcome early, later;
  run.ads->ShowVideoReward(early.Result());
  run.Seconds(2);
  ASSERT_TRUE(run.house->CloseRewardedEarly());
  run.Seconds(6);
  EXPECT_TRUE(early.results.empty());
  run.ads->ShowVideoReward(later.Result());
  ASSERT_EQ(run.house->OnScreen(), Showing::Rewarded);
  run.house->FinishRewarded();
  run.Frames(3);
  EXPECT_TRUE(early.results.empty()) << "a replaced request is never answered";
  EXPECT_EQ(later.results, std::vector<bool>{true});
}

// A failed show is silent like an early close, but the showing flag must still be cleared.
TEST(Rewarded, AFailedShowCallsNothing) {
  AdsRun run({});
  run.Settle();
  run.Seconds(1.5);
  engine::HouseAdSettings failing = run.house->Settings();
  failing.showFails = true;
  run.house->SetSettings(failing);
  Outcome out;
  run.ads->ShowVideoReward(out.Result());
  run.Seconds(8);
  EXPECT_TRUE(out.results.empty());
  EXPECT_FALSE(run.ads->isShowingVideoReweard);
}

struct OfflineCase {
  const char* name;
  int savedLanguage;  // as the language choice is saved
  const char* text;
};

class OfflineRewarded : public ::testing::TestWithParam<OfflineCase> {};

TEST_P(OfflineRewarded, ShowsTheMessageInThePlayersLanguageAndNeverAnswers) {
  AdsRun run({"", Offline()});
  run.Instantiate("TextEffectManager");
  // Saved before the request, since the message is chosen by the language in force when it is
  // shown.
  saved_setting::SetInt(LanguageManager::KEY_LANGUAGE, GetParam().savedLanguage);
  run.Settle();
  Outcome out;
  run.ads->ShowVideoReward(out.Result());
  EXPECT_FALSE(run.ads->_loadingAds.Get()->activeSelf()) << "no overlay";
  bool shown = false;
  // No frame has run since the request, so the message must be up within the call itself. Only
  // active effects count, as an inactive one may exist without being on screen.
  for (auto& effect : TextEffectManager::Instance->EffectTexts())
    if (TextEffect* e = effect.Get(); e && e->gameObject().activeSelf() && e->text.Get())
      shown = shown || e->text.Get()->text == GetParam().text;
  EXPECT_TRUE(shown) << GetParam().text;
  run.Seconds(8);
  EXPECT_TRUE(out.results.empty());
  EXPECT_EQ(run.house->OnScreen(), Showing::None);
}

INSTANTIATE_TEST_SUITE_P(Languages, OfflineRewarded,
                         ::testing::Values(OfflineCase{"English", 1, "Network not available!"},
                                           OfflineCase{"Vietnamese", 2, "Mạng không có sẵn!"}),
                         [](const auto& info) { return info.param.name; });

// A run where no video ever loads by itself; the test makes one ready when it likes.
engine::HouseAdSettings NeverReady() {
  // Longer than any of these tests runs, so MakeRewardedReady is the only way to a video.
  engine::HouseAdSettings settings;
  settings.rewardedReadyDelay = 100000;
  return settings;
}

// Frames from a request to its false result when no video comes.
int FramesToFalse() {
  AdsRun run({"", NeverReady()});
  run.Settle();
  Outcome out;
  run.ads->ShowVideoReward(out.Result());
  EXPECT_TRUE(run.ads->_loadingAds.Get()->activeSelf()) << "the overlay covers the wait";
  for (int frame = 1; frame <= 400; ++frame) {
    run.Frames(1);
    if (!out.results.empty()) {
      EXPECT_EQ(out.results, std::vector<bool>{false});
      EXPECT_FALSE(run.ads->_loadingAds.Get()->activeSelf());
      return frame;
    }
  }
  return -1;
}

TEST(Rewarded, WithoutAVideoTheWaitEndsInFalseAfterAboutTwoHundredFiftyFrames) {
  const int frames = FramesToFalse();
  EXPECT_GE(frames, 248);
  EXPECT_LE(frames, 252);
}

// Measures the wait first, then stops one frame before its end. If the false came in frame 250,
// the video is made ready after frame 249 and must be shown in frame 250: on the last frame a
// ready video wins over the timeout.
TEST(Rewarded, AVideoReadyOnTheLastFrameOfTheWaitIsShownAndNoFalseFollows) {
  const int last = FramesToFalse();
  AdsRun run({"", NeverReady()});
  run.Settle();
  Outcome out;
  run.ads->ShowVideoReward(out.Result());
  run.Frames(last - 1);
  ASSERT_TRUE(out.results.empty());
  run.house->MakeRewardedReady();
  run.Frames(1);
  EXPECT_EQ(run.house->OnScreen(), Showing::Rewarded);
  run.house->FinishRewarded();
  run.Frames(10);
  EXPECT_EQ(out.results, std::vector<bool>{true});
  EXPECT_EQ(run.ads->RewardsFalse(), 0);
}

// The second request finds a video and shows it at once, while the first one's wait is still
// running. Unless that wait is ended, it would run out during the video and answer the new caller
// with false. The first caller gets no result at all.
TEST(Rewarded, ARequestThatFindsAVideoEndsTheWaitOfTheOneItReplaces) {
  AdsRun run({"", NeverReady()});
  run.Settle();
  Outcome waiting, found;
  run.ads->ShowVideoReward(waiting.Result());
  run.Frames(10);
  run.house->MakeRewardedReady();
  run.ads->ShowVideoReward(found.Result());
  ASSERT_EQ(run.house->OnScreen(), Showing::Rewarded);
  run.Seconds(6);  // longer than the wait would have run
  EXPECT_TRUE(found.results.empty()) << "no false while its video plays";
  run.house->FinishRewarded();
  run.Frames(3);
  EXPECT_EQ(found.results, std::vector<bool>{true});
  EXPECT_TRUE(waiting.results.empty());
}

// Pressing the button is not the same as running out of time: the overlay goes at once and the
// caller gets neither true nor false, even after 8 seconds, well past the end of the wait.
TEST(Rewarded, TheOverlaysCloseButtonCancelsTheWaitWithoutAnAnswer) {
  AdsRun run({"", NeverReady()});
  run.Settle();
  Outcome out;
  run.ads->ShowVideoReward(out.Result());
  ASSERT_TRUE(run.ads->btn_X_ads.Get());
  run.ads->btn_X_ads.Get()->OnClick().Raise();
  EXPECT_FALSE(run.ads->_loadingAds.Get()->activeSelf());
  run.Seconds(8);
  EXPECT_TRUE(out.results.empty());
}

// No video can load in this run, so the true can only come from the switch. It arrives within the
// call, and RewardedShown stays 0 because no ad was opened.
TEST(Rewarded, WithTheTestSwitchEveryRequestSucceedsAtOnceWithoutAnAd) {
  AdsRun run({"", NeverReady()});
  engine::Object* root = run.Instantiate("RootManager");
  root->GetComponent<RootManager>()->isTestVideoReward = true;
  run.Settle();
  Outcome out;
  run.ads->ShowVideoReward(out.Result());
  EXPECT_EQ(out.results, std::vector<bool>{true});
  EXPECT_EQ(run.house->OnScreen(), Showing::None);
  EXPECT_EQ(run.ads->RewardedShown(), 0);
}

}  // namespace
