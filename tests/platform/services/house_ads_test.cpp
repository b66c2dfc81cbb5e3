// The house-ad service and the local consent service: answers that come later, the planned
// failures, both orders of the reward, what a presenter is asked to draw, and the consent
// strings in the plain store.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/services/ads/house_ad_service.h"
#include "platform/services/ads/local_attribution.h"
#include "platform/services/ads/local_consent_service.h"
#include "platform/store/memory_pref_store.h"
#include "platform/tween/tween_manager.h"

namespace {

// Owns the tween manager that drives the services' delayed answers and makes it current for its
// own lifetime. Tests declare it before the service, so that the manager exists first and is
// destroyed last. The destructor sets null and does not restore an earlier manager, so two of
// these must not be nested.
struct Frames {
  engine::TweenManager tweens;
  Frames() { engine::TweenManager::SetCurrent(&tweens); }
  ~Frames() { engine::TweenManager::SetCurrent(nullptr); }
  // Plays n frames of 1/60 s each. The counts used below are therefore times: 40 frames are about
  // 0.67 s, and 120 frames are 2 s.
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) tweens.Update(1.0f / 60, 1.0f / 60);
  }
};

// Every event of the service, in order, by name.
struct Heard {
  std::vector<std::string> events;
  std::vector<engine::ImpressionData> impressions;
  // Hooks a recorder onto the interstitial, rewarded, banner and impression callbacks. The lambdas
  // keep a pointer to this object, so it must stay at the same address while the service can still
  // call them.
  void Listen(engine::HouseAdService& ads) {
    // Makes a handler that appends a fixed name. The pointer is stored as it is, which works
    // because the callers below pass string literals.
    auto note = [this](const char* name) { return [this, name] { events.push_back(name); }; };
    // The same for events that carry an error text; the text is dropped, so tests compare which
    // event came and not its wording.
    auto noteError = [this](const char* name) {
      return [this, name](const std::string&) { events.push_back(name); };
    };
    // Handlers are matched to events by position alone. If a field is added to or moved in the
    // event struct, the names here must move with it, or events would be recorded under the wrong
    // name while the code still compiles.
    ads.SetInterstitialEvents({note("ready"), noteError("loadFailed"), note("opened"), note("clicked"),
                               note("showSucceeded"), noteError("showFailed"), note("closed")});
    ads.SetRewardedEvents({note("rOpened"), note("rClosed"), note("rAvailable"), note("rUnavailable"),
                           noteError("rShowFailed"), note("rewarded"), note("rClicked")});
    // The last four banner handlers stay empty, so those events are not recorded.
    ads.SetBannerEvents({note("bLoaded"), noteError("bLoadFailed"), {}, {}, {}, {}});
    ads.SetImpressionDataHandler([this](const engine::ImpressionData& d) { impressions.push_back(d); });
  }
  bool Has(const std::string& name) const { return std::find(events.begin(), events.end(), name) != events.end(); }
};

// A house service with its events heard, initialised, and frames to let its answers arrive.
struct HouseRig {
  // The order of these members matters twice: the manager has to be current before the service is
  // built, and the tests unpack the rig by position as frames, ads, heard.
  Frames frames;
  engine::HouseAdService ads;
  Heard heard;
  explicit HouseRig(engine::HouseAdSettings settings = {}) : ads(settings) {
    // Listening starts before Init, so whatever initialising sets off is recorded too.
    heard.Listen(ads);
    ads.Init("key");
  }
};

// Settings whose rewarded videos are ready within half a second.
engine::HouseAdSettings QuickVideos() {
  // Half a second is 30 frames, which is why tests that need a video play 40 frames first and keep
  // a margin for rounding.
  engine::HouseAdSettings settings;
  settings.rewardedReadyDelay = 0.5f;
  return settings;
}

TEST(HouseAds, NoAnswerComesInsideTheCallThatAsked) {
  HouseRig rig;
  // The reference makes these names aliases of the rig's own members. A plain auto would try to
  // copy the service, and the recorder would still be attached to the original.
  auto& [frames, ads, heard] = rig;
  ads.LoadInterstitial();
  ads.LoadBanner(engine::BannerPosition::Bottom);
  EXPECT_TRUE(heard.events.empty());
  // With default settings a single frame is enough for both loads to be answered.
  frames.Step();
  EXPECT_TRUE(heard.Has("ready"));
  EXPECT_TRUE(heard.Has("bLoaded"));
  ads.ShowInterstitial();
  // Showing follows the same rule as loading: the event waits for the next frame, so a caller can
  // finish its own work after ShowInterstitial before a handler runs.
  EXPECT_FALSE(heard.Has("opened"));
  frames.Step();
  EXPECT_TRUE(heard.Has("opened"));
}

TEST(HouseAds, NothingLoadsBeforeTheSdkIsInitialised) {
  // The parts are built by hand here because HouseRig calls Init, and this test needs a service
  // without it.
  Frames frames;
  engine::HouseAdService ads;
  Heard heard;
  heard.Listen(ads);
  ads.LoadInterstitial();
  frames.Step(120);
  // Comparing the whole list also shows that the failure came once in two seconds, without
  // retries, and that no rewarded event was sent.
  EXPECT_EQ(heard.events, std::vector<std::string>{"loadFailed"});
  EXPECT_FALSE(ads.IsRewardedAvailable());
}

TEST(HouseAds, PlannedLoadFailuresComeFirstThenTheAdsFill) {
  engine::HouseAdSettings settings = QuickVideos();
  settings.loadFailures = 2;
  HouseRig rig(settings);
  auto& [frames, ads, heard] = rig;
  // With two planned failures, requests 1 and 2 fail and request 3 fills. A frame after each
  // request lets its answer arrive before the next is made.
  for (int i = 0; i < 3; ++i) {
    ads.LoadInterstitial();
    frames.Step();
  }
  EXPECT_EQ(std::count(heard.events.begin(), heard.events.end(), "loadFailed"), 2);
  EXPECT_TRUE(ads.IsInterstitialReady());
  // Each format has its own run of failures.
  ads.LoadBanner(engine::BannerPosition::Bottom);
  frames.Step();
  EXPECT_TRUE(heard.Has("bLoadFailed"));
}

// One way of getting no ads. Each of the two cases below switches off one condition and leaves the
// other on, so either alone must be enough to fail the loads.
struct FillCase {
  const char* name;
  bool fill, reachable;
};

class HouseFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(HouseFill, NoFillOrNoNetworkFailsEveryLoad) {
  engine::HouseAdSettings settings = QuickVideos();
  settings.fill = GetParam().fill;
  settings.networkReachable = GetParam().reachable;
  HouseRig rig(settings);
  auto& [frames, ads, heard] = rig;
  ads.LoadInterstitial();
  // Two seconds is four times the video delay of 0.5 s, so a missing video here means that it
  // failed and not that it was still on its way.
  frames.Step(120);
  EXPECT_FALSE(ads.IsInterstitialReady());
  EXPECT_FALSE(ads.IsRewardedAvailable());
  EXPECT_TRUE(heard.Has("loadFailed"));
  EXPECT_TRUE(heard.Has("rUnavailable"));
  // Lack of ads must not be reported as lack of network: with NoFill the loads fail while the
  // service still says it is reachable.
  EXPECT_EQ(ads.IsReachable(), GetParam().reachable);
}

// The last argument turns each case into part of the test's name. GoogleTest accepts letters,
// digits and underscores there, so case names must contain no spaces.
INSTANTIATE_TEST_SUITE_P(Answers, HouseFill,
                         ::testing::Values(FillCase{"NoFill", false, true}, FillCase{"Offline", true, false}),
                         [](const auto& info) { return info.param.name; });

// A reward order and the exact events that must follow when a video is watched to its end.
struct OrderCase {
  const char* name;
  engine::RewardOrder order;
  std::vector<std::string> events;
};

class HouseRewardOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(HouseRewardOrder, TheRewardComesBeforeOrAfterTheCloseAsSet) {
  engine::HouseAdSettings settings = QuickVideos();
  settings.rewardOrder = GetParam().order;
  HouseRig rig(settings);
  auto& [frames, ads, heard] = rig;
  frames.Step(40);
  ASSERT_TRUE(ads.IsRewardedAvailable());
  ads.ShowRewarded();
  frames.Step();
  // Drops what loading and opening reported, so that the comparison below sees just the events of
  // finishing, and in their order.
  heard.events.clear();
  ASSERT_TRUE(ads.FinishRewarded());
  // Reward and close both arrive within this one frame. Code that handles the close must therefore
  // not assume that the reward is already known, nor that it will come much later.
  frames.Step();
  EXPECT_EQ(heard.events, GetParam().events);
  EXPECT_EQ(ads.OnScreen(), engine::HouseAdService::Showing::None);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, HouseRewardOrder,
    ::testing::Values(OrderCase{"BeforeClose", engine::RewardOrder::BeforeClose, {"rewarded", "rClosed"}},
                      OrderCase{"AfterClose", engine::RewardOrder::AfterClose, {"rClosed", "rewarded"}}),
    [](const auto& info) { return info.param.name; });

TEST(HouseAds, AnEarlyCloseReportsNoRewardAndTheNextVideoLoads) {
  engine::HouseAdSettings settings = QuickVideos();
  HouseRig rig(settings);
  auto& [frames, ads, heard] = rig;
  frames.Step(40);
  // No frame is played between showing and closing: the video counts as on screen as soon as
  // ShowRewarded returns, although its opened event has to wait.
  ads.ShowRewarded();
  // Each closing call answers just for its own format and returns false for another, so a
  // mismatched call leaves the video up for the next line to close.
  EXPECT_FALSE(ads.CloseInterstitial()) << "not the ad on screen";
  ASSERT_TRUE(ads.CloseRewardedEarly());
  // These 40 frames cover both the close event and the 0.5 s until the next video is ready. No
  // load was asked for, so the service fetches the replacement by itself.
  frames.Step(40);
  EXPECT_FALSE(heard.Has("rewarded"));
  EXPECT_TRUE(ads.IsRewardedAvailable());
}

TEST(HouseAds, ImpressionsReportTheHouseNetworkWithARevenueOfZero) {
  HouseRig rig;
  auto& [frames, ads, heard] = rig;
  ads.LoadInterstitial();
  frames.Step();
  ads.ShowInterstitial();
  frames.Step();
  ASSERT_EQ(heard.impressions.size(), 1u);
  EXPECT_EQ(heard.impressions[0].adNetwork, "house");
  // A revenue of zero and a missing revenue are different answers. The check has to stop the test
  // when it fails, because reading an empty optional on the next line is undefined.
  ASSERT_TRUE(heard.impressions[0].revenue.has_value()) << "a revenue, so the reports run";
  EXPECT_EQ(*heard.impressions[0].revenue, 0.0);
}

TEST(HouseAds, AFailedShowUsesTheAdUp) {
  engine::HouseAdSettings settings = QuickVideos();
  settings.showFails = true;
  HouseRig rig(settings);
  auto& [frames, ads, heard] = rig;
  ads.LoadInterstitial();
  frames.Step();
  ads.ShowInterstitial();
  frames.Step();
  EXPECT_TRUE(heard.Has("showFailed"));
  EXPECT_FALSE(heard.Has("opened"));
  // The ad was ready before the failed show and is not ready after it, so a caller has to load
  // again before it tries another show.
  EXPECT_FALSE(ads.IsInterstitialReady());
  EXPECT_EQ(ads.OnScreen(), engine::HouseAdService::Showing::None);
}

// Init is not called here, and the app-open load is still answered with an ad, unlike the
// interstitial load before Init above. The load callbacks write to locals by reference, so these
// must outlive the frame that delivers the answer.
TEST(HouseAds, AnAppOpenAdShowsOnceAndNeedsAUnit) {
  Frames frames;
  engine::HouseAdService ads;
  std::shared_ptr<engine::AppOpenAd> ad;
  std::optional<std::string> error;
  ads.Load("NO", [&](std::shared_ptr<engine::AppOpenAd> a, std::optional<std::string> e) {
    ad = a;
    error = e;
  });
  frames.Step();
  // A refused unit is answered with a null ad and an error text, so callers must test the ad
  // before they use it.
  EXPECT_FALSE(ad);
  EXPECT_TRUE(error);
  ads.Load("house-app-open", [&](std::shared_ptr<engine::AppOpenAd> a, std::optional<std::string> e) {
    ad = a;
    error = e;
  });
  frames.Step();
  ASSERT_TRUE(ad);
  std::vector<std::string> heard;
  // Starts at a value the service would not report, so that a payment of zero can be told from no
  // payment report at all.
  std::int64_t paid = -1;
  // Handlers go by position again: opened, closed, failed to show, paid, and two that are left
  // empty.
  ad->SetEvents({[&] { heard.push_back("opened"); }, [&] { heard.push_back("closed"); },
                 [&](const std::string&) { heard.push_back("failed"); },
                 [&](std::int64_t micros, const std::string&) { paid = micros; }, {}, {}});
  ad->Show();
  frames.Step();
  EXPECT_EQ(ads.OnScreen(), engine::HouseAdService::Showing::AppOpen);
  EXPECT_EQ(paid, 0);
  ASSERT_TRUE(ads.CloseAppOpen());
  // Showing the same ad object a second time reports a failure and no second opening: one loaded
  // ad is good for one show, and a new one needs a new Load.
  ad->Show();
  frames.Step();
  EXPECT_EQ(heard, (std::vector<std::string>{"opened", "closed", "failed"}));
}

TEST(HouseAds, TheAppStateListenerHearsTheFocusLater) {
  Frames frames;
  engine::HouseAdService ads;
  std::vector<engine::AppState> states;
  ads.SetAppStateListener([&](engine::AppState s) { states.push_back(s); });
  // Both changes happen before any frame. They must arrive as two states in the order of the
  // calls; keeping just the latest would lose the trip to the background.
  ads.ApplicationFocusChanged(false);
  ads.ApplicationFocusChanged(true);
  EXPECT_TRUE(states.empty());
  frames.Step();
  EXPECT_EQ(states, (std::vector<engine::AppState>{engine::AppState::Background, engine::AppState::Foreground}));
}

TEST(HouseAds, UnusableSettingsFallBackToTheDefaultsWithAWarning) {
  engine::ScopedLog log;
  engine::HouseAdSettings bad;
  bad.loadFailures = -3;
  bad.rewardedReadyDelay = -1;
  // NaN and infinity both pass a plain test for "less than zero", since any comparison with NaN is
  // false and infinity is positive. The check therefore has to ask for a finite value as well.
  bad.interstitialCloseDelay = std::numeric_limits<float>::quiet_NaN();
  bad.rewardedClipSeconds = std::numeric_limits<float>::infinity();
  const engine::HouseAdSettings checked = engine::CheckedHouseAdSettings(bad);
  const engine::HouseAdSettings defaults;
  EXPECT_EQ(checked.loadFailures, 0);
  EXPECT_EQ(checked.rewardedReadyDelay, defaults.rewardedReadyDelay);
  EXPECT_EQ(checked.interstitialCloseDelay, 3.0f);
  EXPECT_EQ(checked.rewardedClipSeconds, 5.0f);
  int warnings = 0;
  // The comparison counts as 1 or 0, so this sums the warnings: one for each of the four bad
  // fields, and none for the fields left at their defaults.
  for (auto& e : log.log().Entries()) warnings += e.level == engine::LogLevel::Warning;
  EXPECT_EQ(warnings, 4);
}

// The inner block destroys the service while its answer is still waiting in the tween manager,
// which lives on. The frame afterwards would run that answer on a dead object if the service did
// not cancel it or guard against it. The flag sits outside the block so that a late call could
// still be seen.
TEST(HouseAds, AnAnswerDueAfterTheServiceHasGoneIsDropped) {
  Frames frames;
  bool heard = false;
  {
    engine::HouseAdService ads;
    ads.SetInterstitialEvents({[&] { heard = true; }, [&](const std::string&) { heard = true; }, {}, {}, {}, {}, {}});
    ads.Init("key");
    ads.LoadInterstitial();
  }
  frames.Step();
  EXPECT_FALSE(heard);
}

// A presenter that remembers what it was asked to draw and lets the test press its buttons.
struct FakePresenter : engine::HouseAdPresenter {
  // Callbacks handed over by a service are kept here, and calling one plays the part of a button
  // press. The numbers below start at -1, so a value that was not passed on is noticed.
  std::function<void()> closeCard, clipFinished, clipClosed;
  std::function<void(engine::ConsentAnswer)> choose;
  std::string formLanguage;
  float closeDelay = -1, clipSeconds = -1;
  bool banner = false;
  int dismissed = 0;
  void ShowInterstitialCard(engine::HousePlace, float delay, std::function<void()> onClosed) override {
    closeDelay = delay;
    closeCard = std::move(onClosed);
  }
  void ShowRewardedClip(float seconds, std::function<void()> onFinished, std::function<void()> onClosed) override {
    clipSeconds = seconds;
    clipFinished = std::move(onFinished);
    clipClosed = std::move(onClosed);
  }
  // Shares its slot with the interstitial card, so showing one card replaces the stored close
  // button of the other.
  void ShowAppOpenCard(std::function<void()> onClosed) override { closeCard = std::move(onClosed); }
  void SetBannerVisible(bool visible) override { banner = visible; }
  void ShowConsentForm(const std::string& language, std::function<void(engine::ConsentAnswer)> onChoice) override {
    formLanguage = language;
    choose = std::move(onChoice);
  }
  void Dismiss() override { ++dismissed; }
};

TEST(HouseAds, APresentersButtonsCloseTheCardsAndEndTheClip) {
  engine::HouseAdSettings settings = QuickVideos();
  HouseRig rig(settings);
  auto& [frames, ads, heard] = rig;
  FakePresenter presenter;
  ads.SetPresenter(&presenter);
  ads.LoadInterstitial();
  ads.LoadBanner(engine::BannerPosition::Bottom);
  frames.Step(40);
  ads.ShowInterstitial();
  // The presenter is called inside ShowInterstitial, with no frame in between. Only the events to
  // the game are delayed, so drawing starts in the same frame as the request.
  EXPECT_EQ(presenter.closeDelay, 3.0f);
  presenter.closeCard();
  frames.Step();
  EXPECT_TRUE(heard.Has("closed"));
  ads.ShowRewarded();
  EXPECT_EQ(presenter.clipSeconds, 5.0f);
  // The end of the clip has to be reported before its close for the reward to count. Both are
  // pressed here without a frame between them, and the reward must still arrive.
  presenter.clipFinished();
  presenter.clipClosed();
  frames.Step();
  EXPECT_TRUE(heard.Has("rewarded"));
  ads.DisplayBanner();
  EXPECT_TRUE(presenter.banner);
  ads.HideBanner();
  EXPECT_FALSE(presenter.banner);
  // The presenter was declared after the rig and is therefore destroyed before the service.
  // Detaching it here keeps the service from holding a dangling pointer during its own
  // destruction.
  ads.SetPresenter(nullptr);
}

TEST(LocalConsent, AFreshStoreNeedsTheFormAndTheAnswerIsKeptInThePlainStore) {
  Frames frames;
  engine::MemoryPrefStore plain;
  engine::LocalConsentService consent(plain);
  FakePresenter presenter;
  consent.SetPresenter(&presenter);
  consent.SetLanguageSource([] { return std::string("Vietnamese"); });
  std::vector<bool> answered;
  // Each answer is stored as true when it carries no error, so the list shows both how many
  // answers came and whether they succeeded.
  consent.RequestInfoUpdate({}, [&](std::optional<engine::ConsentError> e) { answered.push_back(!e); });
  frames.Step();
  // A finished update means just that the state is known. With nothing stored yet, ads stay
  // forbidden until the form has been answered.
  EXPECT_FALSE(consent.CanRequestAds());
  consent.LoadAndShowConsentFormIfRequired([&](std::optional<engine::ConsentError> e) { answered.push_back(!e); });
  ASSERT_TRUE(presenter.choose);
  EXPECT_EQ(presenter.formLanguage, "Vietnamese");
  // Plays the player's press on the form. The service takes the choice now but tells its caller at
  // the next frame, which is why the count below is still 1.
  presenter.choose({engine::ConsentChoice::AcceptAll, {}});
  EXPECT_EQ(answered.size(), 1u) << "the form's answer comes later";
  frames.Step();
  EXPECT_EQ(answered, (std::vector<bool>{true, true}));
  EXPECT_TRUE(consent.CanRequestAds());
  EXPECT_EQ(plain.GetString(engine::kTcfPurposeConsents, ""), "1111111111");
  EXPECT_EQ(plain.GetString(engine::kTcfVendorConsents, "").size(), 755u);
  // Stored: the next update needs no form, and the form answers at once.
  consent.RequestInfoUpdate({}, {});
  frames.Step();
  // Empties the slot, so that a form shown by mistake would fill it again and be caught by the
  // check below.
  presenter.choose = nullptr;
  consent.LoadAndShowConsentFormIfRequired([&](std::optional<engine::ConsentError> e) { answered.push_back(!e); });
  frames.Step();
  EXPECT_FALSE(presenter.choose);
  EXPECT_EQ(answered.size(), 3u);
  // The presenter dies before the consent service, which was declared earlier, so it is detached
  // first.
  consent.SetPresenter(nullptr);
}

TEST(LocalConsent, ResetDeletesTheFourStrings) {
  Frames frames;
  engine::MemoryPrefStore plain;
  engine::LocalConsentService consent(plain);
  consent.RequestInfoUpdate({}, {});
  frames.Step();
  // Neither a presenter nor a callback is set: the form still counts as up, and Choose can answer
  // it from code.
  consent.LoadAndShowConsentFormIfRequired({});
  ASSERT_TRUE(consent.Choose({engine::ConsentChoice::NonPersonalised, {}}));
  // No frame is played after Choose, so the four strings must already be written when it returns,
  // even though callbacks are told later.
  for (const char* key : {engine::kTcfPurposeConsents, engine::kTcfVendorConsents,
                          engine::kTcfVendorLegitimateInterests, engine::kTcfPurposeLegitimateInterests})
    EXPECT_TRUE(plain.HasKey(key)) << key;
  consent.Reset();
  for (const char* key : {engine::kTcfPurposeConsents, engine::kTcfVendorConsents,
                          engine::kTcfVendorLegitimateInterests, engine::kTcfPurposeLegitimateInterests})
    EXPECT_FALSE(plain.HasKey(key)) << key;
  EXPECT_FALSE(consent.Choose({engine::ConsentChoice::AcceptAll, {}})) << "no form is up";
}

TEST(LocalConsent, AnUnattendedRunAnswersTheFormItself) {
  Frames frames;
  engine::MemoryPrefStore plain;
  engine::LocalConsentSettings settings;
  // With a prepared answer there is no presenter and no call to Choose; the service answers its
  // own form, so a run without a player does not hang on it.
  settings.unattendedAnswer = engine::ConsentAnswer{engine::ConsentChoice::NonPersonalised, {}};
  engine::LocalConsentService consent(plain, settings);
  consent.RequestInfoUpdate({}, {});
  frames.Step();
  bool done = false;
  consent.LoadAndShowConsentFormIfRequired([&](std::optional<engine::ConsentError> e) { done = !e; });
  frames.Step(2);
  EXPECT_TRUE(done);
  // Five of the ten characters are 1, where accepting everything gave ten, so the prepared choice
  // was stored and not a general yes.
  EXPECT_EQ(plain.GetString(engine::kTcfPurposeConsents, ""), "1100001011");
}

}  // namespace

namespace {

TEST(LocalAttribution, EachRecordIsOneLineOfTheEventsFileAndStaysInMemory) {
  engine::ScopedLog log;
  const std::string file = (std::filesystem::temp_directory_path() /
                            ("purrloft-attribution-" +
                             std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".jsonl"))
                               .string();
  // Clears what an earlier run may have left, so that exactly two lines are expected even if the
  // service adds to an existing file.
  std::filesystem::remove(file);
  engine::FakeClock clock(engine::DateTime::ToTicks(2026, 3, 1, 8));
  engine::LocalAttribution attribution(clock, file);
  attribution.TrackAdRevenue({"house_mediation", 0.25, "USD", "house", "banner", "DefaultPlacement"});
  attribution.TrackAdRevenue({"house_app_open", 0, "EUR", "house_app_open", "u", ""});
  // The file is read while the service is still alive, so each record must have reached the file
  // by the time its call returned and not wait for the destructor.
  std::ifstream in(file);
  std::vector<engine::Json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(engine::Json::parse(line));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["name"], "ad_revenue");
  EXPECT_EQ(lines[0]["time"], "2026-03-01T08:00:00");
  // Revenue is stored as a JSON number. The exact comparison holds because 0.25 has an exact
  // binary form.
  EXPECT_EQ(lines[0]["params"]["revenue"], 0.25);
  EXPECT_EQ(lines[1]["params"]["currency"], "EUR");
  EXPECT_EQ(attribution.RecentRecords().size(), 2u);
  std::filesystem::remove(file);
}

TEST(LocalAttribution, AnUnwritableFileIsWarnedAboutOnceAndTheRecordsStayInMemory) {
  engine::ScopedLog log;
  engine::FakeClock clock(0);
  // The folder does not exist, so each of the three writes fails. One warning in total keeps a
  // broken path from flooding the log, and the failure must not stop the records from being kept
  // in memory.
  engine::LocalAttribution attribution(clock, "/nonexistent-folder/for/sure/events.jsonl");
  for (int i = 0; i < 3; ++i) attribution.TrackAdRevenue({"s", 0, "USD", "n", "u", "p"});
  int warnings = 0;
  for (auto& e : log.log().Entries()) warnings += e.level == engine::LogLevel::Warning;
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(attribution.RecentRecords().size(), 3u);
}

}  // namespace
