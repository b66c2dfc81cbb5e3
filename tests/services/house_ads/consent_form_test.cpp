// The consent form as the parent uses it: each way through its buttons stores the consent
// strings it stands for, the purposes start off every time the form opens, and their names
// come in the game's language.
#include <gtest/gtest.h>

#include <vector>

#include "house_ad_fixture.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/ui/text.h"

namespace {

// The consent info has to be answered before a form can be asked for, hence the two frames in
// between. The count goes up when the form is done with, not when it opens.
void OpenForm(HouseAdRun& run, int& answers) {
  run.consent.RequestInfoUpdate({}, [](std::optional<engine::ConsentError>) {});
  run.Frames(2);
  run.consent.LoadAndShowConsentFormIfRequired([&answers](std::optional<engine::ConsentError>) { ++answers; });
  run.Frames(1);
}

const char* kToggle = "Consent/Purposes/Panel/Rows/Purpose%d/Toggle";

std::string TogglePath(int purpose) {
  char buf[96];
  std::snprintf(buf, sizeof buf, kToggle, purpose);
  return buf;
}

}  // namespace

TEST(ConsentForm, EachWayThroughTheButtonsStoresWhatItStandsFor) {
  struct Case {
    const char* what;
    std::vector<std::string> taps;
    // One character for each of the ten purposes, purpose 1 first. Tapping 1, 2, 7 and 2 again
    // leaves 1 and 7 on, giving 1000001000.
    const char* purposeConsents;
    bool vendorGranted;
  } cases[] = {
      {"accept", {"Consent/Main/Panel/Accept"}, "1111111111", true},
      {"only non-personalised", {"Consent/Main/Panel/Limited"}, "1100001011", true},
      {"two purposes, one changed back",
       {"Consent/Main/Panel/Choose", TogglePath(1), TogglePath(2), TogglePath(7), TogglePath(2),
        "Consent/Purposes/Panel/Confirm"},
       "1000001000", true},
      {"nothing chosen", {"Consent/Main/Panel/Choose", "Consent/Purposes/Panel/Confirm"}, "0000000000", false},
      {"there and back", {"Consent/Main/Panel/Choose", "Consent/Purposes/Panel/Back", "Consent/Main/Panel/Accept"},
       "1111111111", true},
  };
  for (auto& c : cases) {
    // A new run per case starts with an empty store, so the strings found can only come from this
    // case's buttons.
    HouseAdRun run;
    int answers = 0;
    OpenForm(run, answers);
    ASSERT_TRUE(run.Shown("Consent/Main")) << c.what;
    for (const std::string& tap : c.taps) {
      // Tap finds hidden objects too and would press where they lie, so the button is first
      // checked to be visible.
      ASSERT_TRUE(run.Shown(tap)) << c.what << ": " << tap;
      run.Tap(tap);
    }
    run.Frames(2);
    EXPECT_FALSE(run.Shown("Consent")) << c.what;
    EXPECT_EQ(answers, 1) << c.what;
    // The "?" fallback makes a string that was never written fail instead of looking like a
    // choice.
    EXPECT_EQ(run.plain.GetString(engine::kTcfPurposeConsents, "?"), c.purposeConsents) << c.what;
    const std::string vendors = run.plain.GetString(engine::kTcfVendorConsents, "");
    // Vendor n is the character at n - 1, so index 754 is the last of 755. The length is asserted
    // because the next check would otherwise read past the end.
    ASSERT_EQ(vendors.size(), 755u) << c.what;
    EXPECT_EQ(vendors[754] == '1', c.vendorGranted) << c.what;
  }
}

TEST(ConsentForm, ThePurposesStartOffEachTimeTheFormOpens) {
  HouseAdRun run;
  int answers = 0;
  OpenForm(run, answers);
  run.Tap("Consent/Main/Panel/Choose");
  // Purpose 3 is switched on and confirmed so that the second opening has something to forget.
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
    // The language goes in as the engine's system language, before the template is built.
    HouseAdRun run({}, c.language);
    int answers = 0;
    OpenForm(run, answers);
    EXPECT_EQ(run.Find("Consent/Main/Panel/Title")->GetComponent<engine::Text>()->text, c.title);
    run.Tap("Consent/Main/Panel/Choose");
    EXPECT_EQ(run.Find("Consent/Purposes/Panel/Rows/Purpose4/Label")->GetComponent<engine::Text>()->text, c.purpose4);
  }
}
