// The house ads as the player sees them: the interstitial's close button waits its three
// seconds in real time, each place has its own card, the rewarded clip pays only when it has
// played to its end (whichever way round the reward and the close are reported), and the banner
// and the app-open card follow the service.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/widgets/button_scale_animation.h"
#include "house_ad_fixture.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/ui/text.h"

namespace {

struct Counts {
  int rewarded = 0, closed = 0;
};

// The two frames let the load be answered. A failed ASSERT leaves only this helper, so the caller
// still checks which screen is shown.
void ShowInterstitial(HouseAdRun& run) {
  run.ads.LoadInterstitial();
  run.Frames(2);
  ASSERT_TRUE(run.ads.IsInterstitialReady());
  run.ads.ShowInterstitial();
}

// No load call is needed: the video gets ready by itself, within three frames because the tests
// set rewardedReadyDelay to 0. The callbacks keep a reference to counts, which must live as long
// as the ad can report.
void ShowRewarded(HouseAdRun& run, Counts& counts) {
  engine::RewardedEvents events;
  events.rewarded = [&counts] { ++counts.rewarded; };
  events.closed = [&counts] { ++counts.closed; };
  run.ads.SetRewardedEvents(events);
  run.Frames(3);  // the video gets ready
  ASSERT_TRUE(run.ads.IsRewardedAvailable());
  run.ads.ShowRewarded();
}

std::string TextAt(HouseAdRun& run, const std::string& path) {
  engine::Object* o = run.Find(path);
  auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
  // A missing object or label gives "(none)", so it cannot pass for the empty text that the ring
  // shows at the end.
  return t ? t->text : "(none)";
}

}  // namespace

TEST(HouseAdScreens, TheInterstitialCloseButtonComesAfterThreeRealSeconds) {
  HouseAdRun run;
  int closed = 0;
  engine::InterstitialEvents events;
  events.closed = [&] { ++closed; };
  run.ads.SetInterstitialEvents(events);
  // A game paused by its time scale must not keep the child behind an ad for ever.
  run.eng->time().timeScale = 0;
  ShowInterstitial(run);
  ASSERT_EQ(run.screens->Shown(), HouseAdScreens::Screen::Interstitial);
  EXPECT_TRUE(run.Shown("Interstitial/Mark"));
  EXPECT_FALSE(run.Shown("Interstitial/Close"));
  EXPECT_EQ(TextAt(run, "Interstitial/Wait/Seconds"), "3");

  run.Seconds(2.5f);
  // Half a second is left and the label rounds up, so it reads 1.
  EXPECT_EQ(TextAt(run, "Interstitial/Wait/Seconds"), "1");
  // Tapping where the button will be does nothing yet.
  run.Tap("Interstitial/Wait");
  EXPECT_EQ(run.ads.OnScreen(), engine::HouseAdService::Showing::Interstitial);

  // 150 frames, the tap's two and these 30 make 182, or about 3.03 seconds, just past the limit.
  run.Seconds(0.5f);
  ASSERT_TRUE(run.Shown("Interstitial/Close"));
  EXPECT_FALSE(run.Shown("Interstitial/Wait"));
  run.Tap("Interstitial/Close");
  run.Frames(2);
  EXPECT_EQ(run.ads.OnScreen(), engine::HouseAdService::Showing::None);
  EXPECT_FALSE(run.Shown("Interstitial"));
  EXPECT_EQ(closed, 1);
}

TEST(HouseAdScreens, EachPlaceHasItsOwnCardInBothLanguages) {
  struct Case {
    engine::HousePlace place;
    const char* picture;
    const char* english;
    const char* vietnamese;
  } cases[] = {
      {engine::HousePlace::Dentist, "art/ads/place_dentist.svg", "Sparkly teeth!", "Răng sáng bóng!"},
      {engine::HousePlace::Jumping, "art/ads/place_jumping.svg", "Jump up high!", "Nhảy thật cao!"},
      {engine::HousePlace::Wardrobe, "art/ads/place_wardrobe.svg", "New looks!", "Trang phục mới!"},
      {engine::HousePlace::FoodShop, "art/ads/place_food_shop.svg", "Yummy treats!", "Món ngon đây!"},
  };
  for (const char* language : {"English", "Vietnamese"}) {
    HouseAdRun run({}, language);
    for (auto& c : cases) {
      // The card is asked for directly, without the service, so that the test picks the place.
      // Nothing is closed between cards, so each has to replace the one before.
      run.screens->ShowInterstitialCard(c.place, 3, {});
      run.Frames(1);
      auto* picture = run.Find("Interstitial/Card/Picture")->GetComponent<engine::Image>();
      EXPECT_EQ(picture->sprite, c.picture) << engine::HousePlaceName(c.place);
      EXPECT_EQ(TextAt(run, "Interstitial/Card/Title"), std::string(language) == "Vietnamese" ? c.vietnamese : c.english)
          << engine::HousePlaceName(c.place) << " in " << language;
      EXPECT_NE(TextAt(run, "Interstitial/Card/Body"), "") << engine::HousePlaceName(c.place);
      EXPECT_EQ(TextAt(run, "Interstitial/Mark/Label"), std::string(language) == "Vietnamese" ? "QC" : "Ad");
    }
  }
}

TEST(HouseAdScreens, TheRewardedClipPaysOnlyWhenPlayedToItsEnd) {
  struct Case {
    const char* what;
    engine::RewardOrder order;
    // The clip lasts five seconds. 4.5 plus the tap's two frames is still short of that, and 5.2
    // is past it with room to spare.
    float closeAfter;         // seconds into the clip
    int rewardedBeforeClose;  // reports by the moment the player closes
    int rewardedAfterClose;
  } cases[] = {
      {"closed early", engine::RewardOrder::BeforeClose, 2, 0, 0},
      {"closed early, reward after close", engine::RewardOrder::AfterClose, 4.5f, 0, 0},
      {"to the end", engine::RewardOrder::BeforeClose, 5.2f, 1, 1},
      {"to the end, reward after close", engine::RewardOrder::AfterClose, 5.2f, 0, 1},
  };
  for (auto& c : cases) {
    engine::HouseAdSettings settings;
    settings.rewardOrder = c.order;
    settings.rewardedReadyDelay = 0;
    HouseAdRun run(settings);
    Counts counts;
    ShowRewarded(run, counts);
    ASSERT_EQ(run.screens->Shown(), HouseAdScreens::Screen::Rewarded) << c.what;
    EXPECT_TRUE(run.Shown("Rewarded/Mark")) << c.what;
    EXPECT_TRUE(run.Shown("Rewarded/Close")) << c.what << ": the clip can always be left";
    run.Seconds(c.closeAfter);
    EXPECT_EQ(run.Shown("Rewarded/Done"), c.closeAfter >= 5) << c.what;
    // Counted before the tap: at 5.2 seconds the reward is already in with BeforeClose and still 0
    // with AfterClose.
    EXPECT_EQ(counts.rewarded, c.rewardedBeforeClose) << c.what;
    run.Tap("Rewarded/Close");
    // These frames give a reward reported after the close time to arrive; they also show that an
    // early close brings none.
    run.Frames(3);
    EXPECT_EQ(counts.rewarded, c.rewardedAfterClose) << c.what;
    EXPECT_EQ(counts.closed, 1) << c.what;
    EXPECT_FALSE(run.Shown("Rewarded")) << c.what;
  }
}

TEST(HouseAdScreens, TheRingShowsHowMuchOfTheClipHasPlayed) {
  engine::HouseAdSettings settings;
  settings.rewardedReadyDelay = 0;
  HouseAdRun run(settings);
  Counts counts;
  ShowRewarded(run, counts);
  auto* fill = run.Find("Rewarded/Ring/Fill")->GetComponent<engine::Image>();
  // The tolerance of 0.02 is a tenth of a second of the clip, or six frames.
  EXPECT_NEAR(fill->fillAmount, 0, 0.02f);
  EXPECT_EQ(TextAt(run, "Rewarded/Ring/Seconds"), "5");
  const engine::Vec2 yarnAtStart = run.Find("Rewarded/Yarn")->transform().AnchoredPosition();
  run.Seconds(2.5f);
  // 2.5 of five seconds have played, so the ring is half full and the 2.5 left round up to 3.
  EXPECT_NEAR(fill->fillAmount, 0.5f, 0.02f);
  EXPECT_EQ(TextAt(run, "Rewarded/Ring/Seconds"), "3");
  const engine::Vec2 yarnMidway = run.Find("Rewarded/Yarn")->transform().AnchoredPosition();
  EXPECT_GT(std::hypot(yarnMidway.x - yarnAtStart.x, yarnMidway.y - yarnAtStart.y), 100) << "the clip moves";
  // The total of 5.5 seconds runs past the end: the fill has to stop at 1 and the label goes empty
  // rather than count below zero.
  run.Seconds(3);
  EXPECT_NEAR(fill->fillAmount, 1, 1e-4f);
  EXPECT_EQ(TextAt(run, "Rewarded/Ring/Seconds"), "");
}

TEST(HouseAdScreens, TheBannerAndTheAppOpenCardFollowTheService) {
  HouseAdRun run;
  run.ads.LoadBanner(engine::BannerPosition::Bottom);
  run.Frames(2);
  // Hiding first gives a known start, whatever loading did to the banner. No frames run between
  // the calls and the checks, so the screens must follow the service within the call.
  run.ads.HideBanner();
  EXPECT_FALSE(run.Shown("Banner"));
  run.ads.DisplayBanner();
  EXPECT_TRUE(run.Shown("Banner"));
  EXPECT_TRUE(run.Shown("Banner/Mark"));
  run.ads.HideBanner();
  EXPECT_FALSE(run.Shown("Banner"));

  // The test shares ownership of the ad, so it is still there once the load callback has returned.
  std::shared_ptr<engine::AppOpenAd> ad;
  run.ads.Load("house-app-open", [&](std::shared_ptr<engine::AppOpenAd> loaded, std::optional<std::string>) { ad = loaded; });
  run.Frames(2);
  ASSERT_NE(ad, nullptr);
  int closed = 0;
  engine::AppOpenAdEvents events;
  events.closed = [&] { ++closed; };
  ad->SetEvents(events);
  ad->Show();
  ASSERT_EQ(run.screens->Shown(), HouseAdScreens::Screen::AppOpen);
  EXPECT_TRUE(run.Shown("AppOpen/Mark"));
  run.Tap("AppOpen/Close");
  run.Frames(2);
  EXPECT_FALSE(run.Shown("AppOpen"));
  EXPECT_EQ(closed, 1);
}

TEST(HouseAdScreens, EveryButtonIsBigEnoughForAChildsFinger) {
  HouseAdRun run;
  // Everything shown at once, so each button is laid out.
  for (const char* path : {"Banner", "Interstitial", "Rewarded", "AppOpen", "Consent", "Consent/Purposes",
                           "Interstitial/Close"})
    run.Find(path)->SetActive(true);
  run.Frames(1);
  int buttons = 0;
  // A std::function because the visit calls itself for the children, which a plain lambda could
  // not do by name.
  std::function<void(engine::Object&)> visit = [&](engine::Object& o) {
    if (o.GetComponent<ButtonScaleAnimation>() && o.activeInHierarchy()) {
      ++buttons;
      engine::Vec2 c[4];
      o.transform().WorldCorners(c);
      // Corners 0 and 2 are opposite, so their differences are the width and height in layout
      // units, whichever way round they come.
      const engine::Vec2 a = run.eng->camera().WorldToScreenPoint(c[0]), b = run.eng->camera().WorldToScreenPoint(c[2]);
      EXPECT_GE(std::fabs(b.x - a.x), 120) << o.Path();
      EXPECT_GE(std::fabs(b.y - a.y), 120) << o.Path();
    }
    for (std::size_t i = 0; i < o.ChildCount(); ++i) visit(*o.Child(i));
  };
  visit(*run.root);
  // The lower bound keeps the test from passing with few or no buttons found: at least 19 are
  // expected, ten toggles and nine others.
  EXPECT_GE(buttons, 10 + 9) << "the screens' buttons and the ten purpose toggles were all measured";
}
