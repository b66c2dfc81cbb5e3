// Consent before any ad: the TCF bit tests, the flow that asks and, while nothing is stored,
// asks again at a break, nothing asked of an ad SDK before the exchange has ended, and any
// answer, a refusal too, kept across runs.
#include "core/game_utils.h"
#include "services/ads/ads_fixture.h"
#include "services/house_ads/ads_choice_panel.h"

namespace {

using namespace ads_test;

// Checks the consent path of the ads manager from both ends: strings written straight into the
// plain store, and answers given to the consent form that come back as those strings. Each test
// builds an AdsRun, steps frames until the exchange has had time to end, and then compares the
// manager's getters with what the house-ad service was told or asked to load. Renewal tests share
// one pattern: a request makes the question due, AtBreak lets it appear, and the count of forms
// shown is the evidence. Positions in the bit strings count from 1, so VendorBit(755, 755) is 754
// zeros and a final '1'.
std::string VendorBit(int length, int at) {
  std::string bits(length, '0');
  if (at >= 1 && at <= length) bits[at - 1] = '1';
  return bits;
}

// An empty string in a case means the key is never written, not that an empty value is stored. The
// two flags are the results expected from the manager.
struct BitCase {
  const char* name;
  std::string purposes, vendors, vendorLI, purposeLI;
  bool ads, personalised;
};

class ConsentBits : public ::testing::TestWithParam<BitCase> {};

TEST_P(ConsentBits, TheStoredStringsReadAsTheyShould) {
  const BitCase& c = GetParam();
  // No frame is stepped in this test, so the getters answer from the strings written below and not
  // from an exchange with the form.
  AdsRun run({"", {}, {}, false});
  for (auto [key, value] : {std::pair{AdsManager::PURPOSE_CONSENT_KEY, &c.purposes},
                            std::pair{AdsManager::VENDOR_CONSENT_KEY, &c.vendors},
                            std::pair{AdsManager::VENDOR_LI_KEY, &c.vendorLI},
                            std::pair{AdsManager::PURPOSE_LI_KEY, &c.purposeLI}})
    if (!value->empty()) run.plain->SetString(key, *value);
  EXPECT_EQ(run.ads->CanShowAds(), c.ads);
  EXPECT_EQ(run.ads->CanShowPersonalizedAds(), c.personalised);
  // No case in the table expects personalised ads without ads, so this amounts to the same value
  // as c.ads.
  EXPECT_EQ(run.ads->isCMPConsent(), c.ads || c.personalised);
}

// The vendor sits at the very last position, which lets a string one character shorter test the
// length check.
const std::string kVendor = VendorBit(755, 755);

// Each refusal differs from a granting case in one respect where it can. "1011111111" lacks
// purpose 2; the interest string "0100000000" makes up for it, but only together with the vendor's
// own interest bit. 754 ones are refused because position 755 does not exist, while the
// 800-character string has that position but holds '0' there. "1100001011" grants 1, 2, 7, 9 and
// 10, enough for ads but not for personalised ones; "11" stops before 7, 9 and 10 and grants
// neither.
INSTANTIATE_TEST_SUITE_P(
    Strings, ConsentBits,
    ::testing::Values(
        BitCase{"AllPurposesAndTheVendor", "1111111111", kVendor, "", "", true, true},
        BitCase{"Purpose1Missing", "0111111111", kVendor, "", "", false, false},
        BitCase{"Purpose2ByLegitimateInterest", "1011111111", kVendor, kVendor, "0100000000", true, true},
        BitCase{"Purpose2InterestWithoutTheVendorsInterest", "1011111111", kVendor, "", "0100000000", false, false},
        BitCase{"VendorStringTooShort", "1111111111", std::string(754, '1'), "", "", false, false},
        BitCase{"OtherVendorOnly", "1111111111", VendorBit(800, 754), "", "", false, false},
        BitCase{"NothingStored", "", "", "", "", false, false},
        BitCase{"NoProfilePurposes", "1100001011", kVendor, "", "", true, false},
        BitCase{"ShortPurposeString", "11", kVendor, "", "", false, false}),
    [](const auto& info) { return info.param.name; });

// Positions start at 1, so 0 lies before the string "1" and 2 lies past its end. Both must read as
// no grant rather than touch memory outside the string.
TEST(ConsentBits, AnIndexOutsideTheStringIsNoGrant) {
  EXPECT_FALSE(HasAttribute("1", 0));
  EXPECT_FALSE(HasAttribute("1", 2));
  EXPECT_FALSE(HasAttribute("", 1));
  EXPECT_TRUE(HasAttribute("01", 2));
}

struct FormCase {
  const char* name;
  engine::ConsentAnswer answer;
  bool ads, personalised;
  const char* dump;
};

class ConsentForm : public ::testing::TestWithParam<FormCase> {};

TEST_P(ConsentForm, TheParentsAnswerReadsBackThroughTheBitTests) {
  const FormCase& c = GetParam();
  AdsRun run({});
  // Settle steps until the form is up, gives this answer and runs five more frames, so the strings
  // are stored and the ads started before the checks.
  run.Settle(&c.answer);
  EXPECT_EQ(run.ads->CanShowAds(), c.ads);
  EXPECT_EQ(run.ads->CanShowPersonalizedAds(), c.personalised);
  EXPECT_TRUE(run.ads->Initialized()) << "the exchange ends in starting the ads";
  EXPECT_EQ(run.house->Consent(), c.personalised) << "the SDK may personalise only what the parent allowed";
  EXPECT_TRUE(run.obscured->GetString(AdsManager::PURPOSE_CONSENT_KEY, "").empty()) << "kept in the plain store";
}

// Takes purpose numbers from 1 and sets flags from index 0: Custom({1, 2, 7, 9, 10}) sets indexes
// 0, 1, 6, 8 and 9. A 0 in the list would index before the first flag.
engine::ConsentAnswer Custom(std::initializer_list<int> purposes) {
  engine::ConsentAnswer answer{engine::ConsentChoice::Custom, {}};
  for (int p : purposes) answer.purposes[p - 1] = true;
  return answer;
}

// The custom answers mirror the string table: without the profile purposes ads stay allowed but
// not personalised, and without purpose 1 nothing is allowed, whatever else is on. AllOff is a
// custom answer with no purpose set.
INSTANTIATE_TEST_SUITE_P(Answers, ConsentForm,
                         ::testing::Values(FormCase{"Accept", kAccept, true, true, "granted"},
                                           FormCase{"NonPersonalised", kNonPersonalised, true, false, "limited"},
                                           FormCase{"AllOff", kAllOff, false, false, "denied"},
                                           FormCase{"CustomAll", Custom({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), true, true,
                                                    "granted"},
                                           FormCase{"CustomWithoutProfiles", Custom({1, 2, 7, 9, 10}), true, false,
                                                    "limited"},
                                           FormCase{"CustomWithoutStoring", Custom({2, 3, 4, 7, 9, 10}), false,
                                                    false, "denied"}),
                         [](const auto& info) { return info.param.name; });

// Every ad request the game makes, at once.
void RequestEverything(AdsRun& run, Outcome& out) {
  run.ads->ShowInterstitial(false, out.Close(), 0);
  run.ads->ShowInterstitial(true, out.Close(), 2);
  run.ads->ShowVideoReward(out.Result());
  run.ads->ShowBanner();
  run.ads->ShowAdIfAvailable();
  // Losing and regaining focus goes through the engine, not the manager, so a load set off by the
  // player's return is covered as well.
  run.eng->SetFocus(false);
  run.eng->SetFocus(true);
}

// Counts loads rather than ads on screen, because a load already contacts the ad SDK. Starting the
// SDK counts as asking too.
bool NothingAsked(const AdsRun& run) {
  const auto& loads = run.house->Loads();
  return !run.house->IsInitialized() && loads.interstitial == 0 && loads.rewarded == 0 && loads.banner == 0 &&
         loads.appOpen == 0;
}

TEST(ConsentFlow, NoAdSdkIsAskedForAnythingWhileTheFormIsUp) {
  AdsRun run({});
  // A null answer makes Settle stop at the open form and leave it unanswered.
  run.Settle(nullptr);
  ASSERT_TRUE(run.consent->FormShown()) << "a fresh store asks the parent";
  Outcome out;
  RequestEverything(run, out);
  // Ten seconds, 600 frames, give delayed work such as the pending video request time to end
  // before the counters are read.
  run.Seconds(10);
  EXPECT_TRUE(NothingAsked(run));
  EXPECT_FALSE(run.ads->Initialized());
  EXPECT_EQ(run.consent->FormsShown(), 1) << "a request while the form is up does not ask again";
  EXPECT_EQ(out.closes, 2) << "the interstitial requests end without an ad";
  EXPECT_EQ(out.results, std::vector<bool>{false}) << "no video could become ready";
  run.consent->Choose(kAccept);
  run.Frames(5);
  EXPECT_TRUE(run.house->IsInitialized());
  EXPECT_TRUE(run.house->IsInterstitialReady());
}

TEST(ConsentFlow, WithoutAFetchTheFirstAdRequestStartsTheExchange) {
  AdsRun run({"", {}, {}, true});  // no fetch, no remote settings
  run.Frames(10);
  EXPECT_FALSE(run.consent->FormShown());
  EXPECT_TRUE(NothingAsked(run));
  Outcome out;
  run.ads->ShowInterstitial(true, out.Close(), 0);
  // No frame is stepped since the request, so the completion has to come within the call itself; a
  // caller waiting for it is not held up by missing consent.
  EXPECT_EQ(out.closes, 1);
  run.Frames(3);
  EXPECT_FALSE(run.consent->FormShown()) << "the form waits for a break between screens";
  // The refused request above only made the question due. Without this call the form would not
  // come up, however many frames pass.
  run.ads->AtBreak();
  run.Frames(3);
  ASSERT_TRUE(run.consent->FormShown());
  EXPECT_TRUE(NothingAsked(run));
  run.consent->Choose(kNonPersonalised);
  run.Frames(5);
  EXPECT_TRUE(run.ads->Initialized());
  EXPECT_FALSE(run.house->Consent());
}

TEST(ConsentFlow, TheUnderAgeTagIsSentAsSet) {
  AdsRun run({});
  run.Settle(nullptr);
  EXPECT_FALSE(run.consent->LastParameters().tagForUnderAgeOfConsent);
  // Set after the first exchange has sent its parameters, so the change can only show in the next
  // one. Later stores nothing, which keeps that next exchange possible.
  run.ads->tagForUnderAgeOfConsent = true;
  run.consent->Choose(kLater);
  run.Frames(3);
  // Past the default wait, which the interval test below places between about 590 and 602 seconds.
  run.Seconds(601);
  Outcome out;
  run.ads->ShowInterstitial(false, out.Close(), 0);
  run.ads->AtBreak();
  // Read without stepping a frame: the parameters go out during AtBreak.
  EXPECT_TRUE(run.consent->LastParameters().tagForUnderAgeOfConsent);
}

struct ErrorCase {
  const char* name;
  engine::LocalConsentSettings consent;
};

class ConsentError : public ::testing::TestWithParam<ErrorCase> {};

// An error must not leave the game waiting: the manager still starts the ads, but passes on that
// there is no consent.
TEST_P(ConsentError, AConsentSdkErrorStartsTheAdsWithoutConsent) {
  AdsRun run({"", {}, GetParam().consent});
  run.Frames(10);
  EXPECT_TRUE(run.ads->Initialized());
  EXPECT_FALSE(run.ads->LastConsent());
  EXPECT_FALSE(run.house->Consent()) << "never assumed: non-personalised";
}

// The two flags fail different steps, the information update before a form can exist and the form
// itself, so both error paths are reached.
engine::LocalConsentSettings Failing(bool update, bool form) {
  engine::LocalConsentSettings s;
  s.failInfoUpdate = update;
  s.failForm = form;
  return s;
}

INSTANTIATE_TEST_SUITE_P(Errors, ConsentError,
                         ::testing::Values(ErrorCase{"OnTheUpdate", Failing(true, false)},
                                           ErrorCase{"OnTheForm", Failing(false, true)}),
                         [](const auto& info) { return info.param.name; });

// A run whose form is put off ("Later") each time it comes up, so nothing is ever stored.
AdsSetup PuttingOffRun(const std::string& remote) {
  AdsSetup s{remote};
  // The form gives this answer by itself within a few frames, so the renewal tests need not call
  // Choose.
  s.consent.unattendedAnswer = kLater;
  return s;
}

// Asks for an interstitial, comes to a break and lets any exchange it starts end.
void Request(AdsRun& run) {
  Outcome out;
  run.ads->ShowInterstitial(false, out.Close(), 0);
  run.ads->AtBreak();
  run.Frames(5);
  // The completion holds a pointer to the local `out`, so an ad that did come up has to be closed,
  // and its callback run, before this function returns.
  run.house->CloseInterstitial();
  run.Frames(5);
}

TEST(ConsentFlow, WhileConsentIsMissingItIsAskedAgainOnlyAfterTheInterval) {
  AdsRun run(PuttingOffRun(""));
  run.Frames(20);
  ASSERT_EQ(run.consent->FormsShown(), 1);
  // About a third of a second into the run this is far too early; the request 590 seconds later
  // still is, and 12 seconds more carry the wait past its end.
  Request(run);
  EXPECT_EQ(run.consent->FormsShown(), 1);
  run.Seconds(590);
  Request(run);
  EXPECT_EQ(run.consent->FormsShown(), 1);
  run.Seconds(12);
  Request(run);
  EXPECT_EQ(run.consent->FormsShown(), 2);
  EXPECT_GT(run.ads->_timeCmp, 500) << "a fresh countdown";
}

TEST(ConsentFlow, AResetIntervalOfZeroAsksAgainAtEveryRequest) {
  AdsRun run(PuttingOffRun(R"({"CMP_RESET_GAME": 0})"));
  run.Frames(20);
  ASSERT_EQ(run.consent->FormsShown(), 1);
  // `i` is the total number of forms. One came up at the start, so 2 to 4 means a new form for
  // each of three requests, with no waiting in between.
  for (int i = 2; i <= 4; ++i) {
    Request(run);
    EXPECT_EQ(run.consent->FormsShown(), i);
    EXPECT_EQ(run.ads->_timeCmp, 0);
  }
}

TEST(ConsentFlow, ANegativeResetIntervalStopsRenewalsForTheRun) {
  AdsRun run(PuttingOffRun(R"({"CMP_RESET_GAME": -5})"));
  run.Frames(20);
  ASSERT_EQ(run.consent->FormsShown(), 1);
  for (int i = 0; i < 3; ++i) {
    // Longer than the default wait, so a negative value mistaken for the default would bring the
    // form back. The countdown also has to stay at -5 instead of running further down.
    run.Seconds(700);
    Request(run);
  }
  EXPECT_EQ(run.consent->FormsShown(), 1);
  EXPECT_EQ(run.ads->_timeCmp, -5);
}

TEST(ConsentFlow, LaterStoresNothingAndNoAdIsAskedFor) {
  AdsRun run(PuttingOffRun(""));
  run.Frames(20);
  ASSERT_EQ(run.consent->FormsShown(), 1);
  EXPECT_FALSE(run.ads->ConsentStored());
  Outcome out;
  RequestEverything(run, out);
  run.Seconds(10);
  EXPECT_TRUE(NothingAsked(run));
  EXPECT_EQ(out.closes, 2);
}

// Any answer is kept: a refusal or a partial choice is not asked again, in the run or the next.
TEST(ConsentFlow, ARefusalOrAPartialAnswerIsNeverAskedAgain) {
  for (const engine::ConsentAnswer& answer : {kAllOff, Custom({1, 2})}) {
    std::shared_ptr<engine::MemoryPrefStore> device;
    {
      // The inner scope ends this run before the next one starts. Both name their temporary folder
      // after the test, and an AdsRun clears that folder when built and when destroyed, so
      // overlapping runs would delete each other's files. Only the store outlives the scope,
      // through `device`.
      AdsRun first({});
      first.Settle(&answer);
      ASSERT_TRUE(first.ads->Initialized());
      EXPECT_FALSE(first.house->Consent()) << "not personalised";
      for (int i = 0; i < 3; ++i) {
        first.Seconds(700);
        Request(first);
      }
      EXPECT_EQ(first.consent->FormsShown(), 1);
      device = first.plain;
    }
    AdsRun second({}, device);
    second.Frames(20);
    second.Seconds(700);
    Request(second);
    // The consent service is new in this run and counts from zero, so 0 means the stored answer
    // alone kept the form away.
    EXPECT_EQ(second.consent->FormsShown(), 0);
    EXPECT_TRUE(second.ads->Initialized());
    EXPECT_EQ(second.plain->GetString(engine::kTcfPurposeConsents, ""), device->GetString(engine::kTcfPurposeConsents, ""));
  }
}

TEST(ConsentFlow, AQuestionThatCameDueWaitsForABreakWithoutACareGestureOrTheTutorial) {
  AdsRun run(PuttingOffRun(""));
  run.Frames(20);
  run.Seconds(601);
  Outcome out;
  // The wait running out is not enough; this request is what makes the question due.
  run.ads->ShowInterstitial(false, out.Close(), 0);
  ASSERT_TRUE(run.ads->ConsentDue());
  GameManager::IsAction = true;
  run.ads->AtBreak();
  // The flag is cleared before the frames are stepped, which shows that a blocked break is not
  // remembered: the form stays away until AtBreak is called again. The tutorial step below works
  // the same way.
  GameManager::IsAction = false;
  run.Frames(5);
  EXPECT_EQ(run.consent->FormsShown(), 1) << "not over a care gesture";
  GameUtils::SetIsTutorial(true);
  run.ads->AtBreak();
  GameUtils::SetIsTutorial(false);
  run.Frames(5);
  EXPECT_EQ(run.consent->FormsShown(), 1) << "not over the tutorial";
  run.ads->AtBreak();
  run.Frames(5);
  EXPECT_EQ(run.consent->FormsShown(), 2);
  EXPECT_FALSE(run.ads->ConsentDue());
}

TEST(ConsentFlow, TheAnswerSurvivesARestartAndTheFormIsNotShownAgain) {
  std::shared_ptr<engine::MemoryPrefStore> device;
  {
    AdsRun first({});
    first.Settle(&kNonPersonalised);
    device = first.plain;
  }
  AdsRun second({}, device);
  second.Frames(20);
  EXPECT_EQ(second.consent->FormsShown(), 0);
  EXPECT_TRUE(second.ads->Initialized());
  // With an answer already stored no countdown is started; -1 marks that state.
  EXPECT_EQ(second.ads->_timeCmp, -1);
  EXPECT_TRUE(second.ads->CanShowAds());
  EXPECT_FALSE(second.ads->CanShowPersonalizedAds());
  EXPECT_FALSE(second.house->Consent());
  Outcome out;
  second.ads->ShowInterstitial(true, out.Close(), 0);
  EXPECT_EQ(second.house->OnScreen(), engine::HouseAdService::Showing::Interstitial);
}

}  // namespace

// From the grown-ups' part of the settings the form comes back over an answer already given: a
// new answer replaces it and reaches the ads at once, Later keeps it.
TEST(ConsentFlow, TheFormAgainFromTheSettingsReplacesTheAnswerOrKeepsItOnLater) {
  AdsRun run({});
  run.Settle(&kAccept);
  ASSERT_TRUE(run.house->Consent());
  EXPECT_EQ(AdsChoicePanel::ConsentAnswerKey(), "adschoice.consent.accepted");
  run.ads->ShowPrivacyOptions();
  ASSERT_TRUE(run.consent->FormShown());
  // Asked a second time while the form is up. The count of 2 below is the form at the start plus
  // one from the settings.
  run.ads->ShowPrivacyOptions();
  run.consent->Choose(kLater);
  run.Frames(3);
  EXPECT_EQ(run.consent->FormsShown(), 2) << "one form at a time";
  EXPECT_TRUE(run.ads->CanShowPersonalizedAds()) << "put off: the answer stands";
  EXPECT_TRUE(run.house->Consent());
  // Each answer overwrites the one before it, and the last goes back up to full consent. kAllOff
  // is a custom answer too, yet reads as refused, so the key depends on what was granted and not
  // on the kind of answer.
  struct Case {
    engine::ConsentAnswer answer;
    const char* key;
    bool personalised;
  } cases[] = {{kAllOff, "adschoice.consent.refused", false},
               {Custom({1, 3, 4}), "adschoice.consent.custom", false},
               {kNonPersonalised, "adschoice.consent.limited", false},
               {kAccept, "adschoice.consent.accepted", true}};
  for (const Case& c : cases) {
    run.ads->ShowPrivacyOptions();
    run.consent->Choose(c.answer);
    run.Frames(3);
    EXPECT_EQ(AdsChoicePanel::ConsentAnswerKey(), c.key);
    EXPECT_EQ(run.house->Consent(), c.personalised) << c.key << ": passed on to the ads";
  }
  EXPECT_TRUE(run.ads->Initialized());
}

TEST(ConsentFlow, WithNothingStoredTheSettingsSayNotAnsweredAndAnAnswerThereStartsTheAds) {
  AdsRun run(PuttingOffRun(""));
  run.Frames(20);
  ASSERT_FALSE(run.ads->ConsentStored());
  EXPECT_EQ(AdsChoicePanel::ConsentAnswerKey(), "adschoice.consent.none");
  run.ads->ShowPrivacyOptions();
  // Given before a frame is stepped, ahead of the Later this run would answer by itself. Neither a
  // wait nor a break is needed when the form is opened from the settings.
  run.consent->Choose(kNonPersonalised);
  run.Frames(3);
  EXPECT_TRUE(run.ads->Initialized());
  EXPECT_EQ(AdsChoicePanel::ConsentAnswerKey(), "adschoice.consent.limited");
}
