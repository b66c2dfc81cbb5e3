/*
 * Checks how the game picks its language and how texts follow it. The choice is a number in the
 * obscured store, 1 for English and 2 for Vietnamese. By its first frame a language manager has
 * read it, fallen back to the device's language when none is chosen, and switched the localization
 * service along. Without a manager the stored number decides. A starting value must be stored
 * before the manager's first frame, which may write the number back.
 */
#include <gtest/gtest.h>

#include "framework/language/current_language.h"
#include "framework/language/language_manager.h"
#include "framework/language/localized_text.h"
#include "loading_fixture.h"

namespace {
// These tests use the store directly, so they spell out the full key, application id included.
std::string Saved(LoadingFixture& f) { return f.eng.settings().appId + "KEY_LANGUAGE"; }
}  // namespace

TEST(Language, TheFirstFrameFollowsTheSavedChoiceOrTheDevice) {
  struct Case {
    int saved;  // -1: nothing saved yet
    const char* device;
    Language language;
    int savedAfter;
    const char* localized;
  };
  const Case cases[] = {
      {-1, "Vietnamese", Language::Vie, 2, "Vietnamese"},  // a first start on a Vietnamese device
      {-1, "English", Language::Eng, 1, "English"},
      {-1, "French", Language::Eng, 1, "English"},
      {0, "Vietnamese", Language::Vie, 2, "Vietnamese"},
      {2, "English", Language::Vie, 2, "Vietnamese"},
      {1, "Vietnamese", Language::Eng, 1, "English"},
      // A value no version writes changes nothing: English, and the service keeps its choice.
      {7, "Vietnamese", Language::Eng, 7, "Vietnamese"},
  };
  for (const Case& c : cases) {
    LoadingFixture f(1, c.device);
    // A row with -1 leaves the key absent, a different start from a stored 0, though both follow
    // the device.
    if (c.saved >= 0) f.eng.obscuredStore().SetInt(Saved(f), c.saved);
    auto& lm = f.eng.world().CreateObject("Language").AddComponent<LanguageManager>();
    f.Frame();
    EXPECT_EQ(lm.Language(), c.language) << c.saved << " " << c.device;
    EXPECT_EQ(CurrentLanguage(), c.language) << c.saved << " " << c.device;
    EXPECT_EQ(f.eng.obscuredStore().GetInt(Saved(f), -1), c.savedAfter) << c.saved << " " << c.device;
    EXPECT_EQ(f.eng.localization().CurrentLanguage(), c.localized) << c.saved << " " << c.device;
  }
}

TEST(Language, ChoosingTheActiveLanguageSavesNothingAndCallsNoListener) {
  LoadingFixture f;
  auto& lm = f.eng.world().CreateObject("Language").AddComponent<LanguageManager>();
  f.Frame();
  int changes = 0;
  lm.OnChangeLanguage = [&] { ++changes; };
  f.eng.obscuredStore().SetInt(Saved(f), 5);  // a marker: a save would overwrite it
  lm.SetLanguage_English();
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(f.eng.obscuredStore().GetInt(Saved(f), 0), 5);

  lm.SetLanguage_Vietnamese();
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(lm.Language(), Language::Vie);
  EXPECT_EQ(f.eng.obscuredStore().GetInt(Saved(f), 0), 2);
  EXPECT_EQ(f.eng.localization().Get("greeting"), "Xin chào");
  lm.SetLanguage_English();
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(f.eng.obscuredStore().GetInt(Saved(f), 0), 1);
}

TEST(Language, WithoutTheManagerTheSavedChoiceDecides) {
  // A 0 and the unknown 9 both read as English when no manager is there to settle the choice; the
  // fixture's device is English by default.
  for (auto [saved, want] : {std::pair{2, Language::Vie}, {1, Language::Eng}, {0, Language::Eng}, {9, Language::Eng}}) {
    LoadingFixture f;
    f.eng.obscuredStore().SetInt(Saved(f), saved);
    EXPECT_EQ(CurrentLanguage(), want) << saved;
  }
}

TEST(Language, ALocalizedTextFollowsALanguageChange) {
  LoadingFixture f;
  auto& lm = f.eng.world().CreateObject("Language").AddComponent<LanguageManager>();
  auto& label = f.eng.world().CreateObject("Label");
  auto& text = label.AddComponent<engine::Text>();
  // The key is set while the component is being added, so it is in place before the first frame
  // fills the text.
  label.AddComponent<LocalizedText>([](LocalizedText& t) { t.key = "greeting"; });
  f.Frame();
  EXPECT_EQ(text.text, "Hello");
  lm.SetLanguage_Vietnamese();
  f.Frame();
  EXPECT_EQ(text.text, "Xin chào");
}

TEST(Language, AMissingEntryShowsItsKeyAndWarnsOnce) {
  LoadingFixture f;
  auto& loc = f.eng.localization();
  EXPECT_EQ(loc.Get("no.such.text"), "no.such.text");
  EXPECT_EQ(loc.Get("no.such.text"), "no.such.text");
  int warnings = 0;
  // The key was looked up twice above, so a warning for each look-up would count 2 here.
  for (auto& e : f.eng.log().Entries())
    if (e.level == engine::LogLevel::Warning && e.message.find("no.such.text") != std::string::npos) ++warnings;
  EXPECT_EQ(warnings, 1);
  EXPECT_FALSE(loc.SetCurrentLanguage("Klingon"));
  EXPECT_EQ(loc.CurrentLanguage(), "English");
}

TEST(Language, TextsBuiltInCodeReadTheTableOfTheActiveLanguage) {
  LoadingFixture f;
  // The number is stored but the service is left on English, so the Vietnamese result below must
  // come from the stored choice.
  f.eng.obscuredStore().SetInt(Saved(f), 2);
  EXPECT_EQ(Localized("greeting"), "Xin chào") << "the saved choice, before any manager";
  EXPECT_EQ(Localized("greeting", Language::Eng), "Hello");
  EXPECT_EQ(f.eng.localization().CurrentLanguage(), "English") << "a look-up switches nothing";
}
