// The consent form as the parent uses it: each way through its buttons (past the grown-ups'
// gate) stores the consent strings it stands for, "Later" stores nothing, the gate holds against
// wrong answers, the purposes start off every time the form opens, and their names come in the
// game's language.
#include <gtest/gtest.h>

#include <vector>

#include "house_ad_fixture.h"
#include "services/house_ads/grown_up_gate.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/ui/text.h"

namespace {

// Taps through the consent form as drawn on screen and checks which strings end up in the plain
// store. OpenForm runs the service's two steps in order, the information update and then the form,
// with frames between them so the update can finish; `answers` counts how often the form reports
// its end. From there a test taps objects by path, and AnswerGate deals with the grown-ups' gate
// wherever a button leads to it. Closing the form, the count and the stored strings are checked
// together, since an answer must be stored and reported once.
void OpenForm(HouseAdRun& run, int& answers) {
  run.consent.RequestInfoUpdate({}, [](std::optional<engine::ConsentError>) {});
  run.Frames(2);
  run.consent.LoadAndShowConsentFormIfRequired([&answers](std::optional<engine::ConsentError>) { ++answers; });
  run.Frames(1);
}

const char* kToggle = "Consent/Purposes/Panel/Rows/Purpose%d/Toggle";

// The tap a grown-up makes on the gate: the right number, or (`right` false) a wrong one.
const char* kPass = "pass the gate";
// Picks the first choice whose equality with the right answer matches `right`. With 12 and 15 as
// the first two choices and 15 correct, a wrong answer taps Choice1 and a right one Choice2, as
// object names count from 1. A failed assertion leaves this helper but not the test that called
// it.
void AnswerGate(HouseAdRun& run, bool right) {
  GrownUpGate* gate = GrownUpGate::Instance;
  ASSERT_TRUE(gate && gate->Shown());
  for (int i = 0; i < GrownUpGate::kChoices; ++i)
    if ((gate->Choices()[std::size_t(i)] == gate->RightAnswer()) == right) {
      run.Tap("Gate/Panel/Choices/Choice" + std::to_string(i + 1));
      return;
    }
}

std::string TogglePath(int purpose) {
  char buf[96];
  std::snprintf(buf, sizeof buf, kToggle, purpose);
  return buf;
}

}  // namespace

TEST(ConsentForm, EachWayThroughTheButtonsStoresWhatItStandsFor) {
  // The taps run in order, with kPass standing for the gate instead of a path. In the two-purposes
  // case 1, 2 and 7 go on and the second tap on 2 turns it off, leaving "1000001000". The vendor
  // is granted as soon as one purpose is, and not when none is. The last case has no second kPass:
  // the pass given for Choose also covers Accept.
  struct Case {
    const char* what;
    std::vector<std::string> taps;
    const char* purposeConsents;
    bool vendorGranted;
  } cases[] = {
      {"accept", {"Consent/Main/Panel/Accept", kPass}, "1111111111", true},
      {"refuse", {"Consent/Main/Panel/Refuse", kPass}, "0000000000", false},
      {"two purposes, one changed back",
       {"Consent/Main/Panel/Choose", kPass, TogglePath(1), TogglePath(2), TogglePath(7), TogglePath(2),
        "Consent/Purposes/Panel/Confirm"},
       "1000001000", true},
      {"nothing chosen", {"Consent/Main/Panel/Choose", kPass, "Consent/Purposes/Panel/Confirm"}, "0000000000", false},
      {"there and back, the gate passed once",
       {"Consent/Main/Panel/Choose", kPass, "Consent/Purposes/Panel/Back", "Consent/Main/Panel/Accept"}, "1111111111",
       true},
  };
  for (auto& c : cases) {
    // A new run for each case, so neither stored strings nor a gate already passed carry over.
    HouseAdRun run;
    int answers = 0;
    OpenForm(run, answers);
    ASSERT_TRUE(run.Shown("Consent/Main")) << c.what;
    for (const std::string& tap : c.taps) {
      if (tap == kPass) {
        AnswerGate(run, true);
        continue;
      }
      // Tap only checks that the object exists and would press at a hidden button's place, so
      // visibility is checked first.
      ASSERT_TRUE(run.Shown(tap)) << c.what << ": " << tap;
      run.Tap(tap);
    }
    run.Frames(2);
    EXPECT_FALSE(run.Shown("Consent")) << c.what;
    EXPECT_EQ(answers, 1) << c.what;
    // The "?" default tells a refusal, stored as ten zeros, from nothing stored at all.
    EXPECT_EQ(run.plain.GetString(engine::kTcfPurposeConsents, "?"), c.purposeConsents) << c.what;
    const std::string vendors = run.plain.GetString(engine::kTcfVendorConsents, "");
    // Checked fatally because the next line reads index 754, the vendor's position 755 counted
    // from 1.
    ASSERT_EQ(vendors.size(), 755u) << c.what;
    EXPECT_EQ(vendors[754] == '1', c.vendorGranted) << c.what;
  }
}

TEST(ConsentForm, ThePurposesStartOffEachTimeTheFormOpens) {
  HouseAdRun run;
  int answers = 0;
  OpenForm(run, answers);
  run.Tap("Consent/Main/Panel/Choose");
  AnswerGate(run, true);
  // Turned on and confirmed so that the second form has a choice it must forget.
  run.Tap(TogglePath(3));
  EXPECT_EQ(run.Find(TogglePath(3))->GetComponent<engine::Image>()->sprite, "art/ads/toggle_on.svg");
  run.Tap("Consent/Purposes/Panel/Confirm");
  run.Frames(2);
  // The parent is asked again (the reset of the game's developer screen).
  run.consent.Reset();
  OpenForm(run, answers);
  EXPECT_TRUE(run.Shown("Consent/Main")) << "the form opens on its first page";
  EXPECT_FALSE(run.Shown("Consent/Purposes"));
  run.Tap("Consent/Main/Panel/Choose");
  EXPECT_TRUE(run.Shown("Gate")) << "a new form asks for the gate again";
  AnswerGate(run, true);
  // Covers purpose 3 as well, which the first form left on.
  for (int purpose = 1; purpose <= 10; ++purpose)
    EXPECT_EQ(run.Find(TogglePath(purpose))->GetComponent<engine::Image>()->sprite, "art/ads/toggle_off.svg") << purpose;
  EXPECT_EQ(answers, 1) << "the second form is still open";
}

TEST(ConsentForm, ThePurposesAreNamedInTheGamesLanguage) {
  struct Case {
    const char* language;
    const char* title;
    const char* purpose4;
  } cases[] = {{"English", "For a grown-up", "Ads picked for you"}, {"Vietnamese", "Dành cho người lớn", "Quảng cáo chọn riêng cho bạn"}};
  for (auto& c : cases) {
    HouseAdRun run({}, c.language);
    int answers = 0;
    OpenForm(run, answers);
    EXPECT_EQ(run.Find("Consent/Main/Panel/Title")->GetComponent<engine::Text>()->text, c.title);
    run.Tap("Consent/Main/Panel/Choose");
    // A leftover "{a}" would mean the sum's numbers were not filled into the translated question.
    EXPECT_EQ(GrownUpGate::Current().Question().find("{a}"), std::string::npos) << c.language;
    AnswerGate(run, true);
    EXPECT_EQ(run.Find("Consent/Purposes/Panel/Rows/Purpose4/Label")->GetComponent<engine::Text>()->text, c.purpose4);
  }
}

TEST(ConsentForm, LaterClosesTheFormWithoutTheGateAndStoresNothing) {
  HouseAdRun run;
  int answers = 0;
  OpenForm(run, answers);
  run.Tap("Consent/Main/Panel/Later");
  run.Frames(2);
  EXPECT_FALSE(run.Shown("Consent"));
  EXPECT_FALSE(run.Shown("Gate"));
  EXPECT_EQ(answers, 1);
  EXPECT_FALSE(run.consent.Stored());
}

TEST(ConsentForm, TheGateHoldsAgainstWrongAnswersAndALockOutlastsClosingIt) {
  HouseAdRun run;
  int answers = 0;
  OpenForm(run, answers);
  // Held for the whole test: the same gate object is closed and opened again, which is how its
  // lock can last.
  GrownUpGate& gate = GrownUpGate::Current();
  run.Tap("Consent/Main/Panel/Accept");
  ASSERT_TRUE(run.Shown("Gate"));
  // Copied, because the wrong answer below replaces the question.
  const std::string first = gate.Question();
  AnswerGate(run, false);
  EXPECT_FALSE(run.consent.Stored()) << "a wrong answer stores nothing";
  EXPECT_TRUE(run.Shown("Gate"));
  EXPECT_NE(gate.Question(), first) << "a new sum after a wrong answer";
  AnswerGate(run, false);
  ASSERT_TRUE(gate.Locked()) << "two wrong answers lock it";
  EXPECT_FALSE(run.Shown("Gate/Panel/Choices"));
  EXPECT_TRUE(run.Shown("Gate/Panel/Lock"));
  // Abandoned while locked: the form stays, unanswered, and opening the gate again finds the lock.
  run.Tap("Gate/Panel/Close");
  EXPECT_FALSE(run.Shown("Gate"));
  EXPECT_TRUE(run.Shown("Consent/Main"));
  // Another button than the one that first opened the gate. The zeros stored at the end show that
  // this later choice counts, not the abandoned Accept.
  run.Tap("Consent/Main/Panel/Refuse");
  EXPECT_TRUE(gate.Locked());
  EXPECT_FALSE(run.Shown("Gate/Panel/Choices"));
  // The lock runs out: two fresh tries, and the right answer gives the answer that opened it.
  run.Seconds(gate.lockLength + 0.5f);
  EXPECT_FALSE(gate.Locked());
  EXPECT_EQ(gate.WrongAnswers(), 0);
  ASSERT_TRUE(run.Shown("Gate/Panel/Choices"));
  // Uses one of the two fresh tries. Had the earlier count been kept, this answer would lock the
  // gate again and the right one could not be given.
  AnswerGate(run, false);
  EXPECT_FALSE(gate.Locked()) << "one wrong answer after the lock does not lock it again";
  AnswerGate(run, true);
  run.Frames(2);
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(run.plain.GetString(engine::kTcfPurposeConsents, "?"), "0000000000");
}
