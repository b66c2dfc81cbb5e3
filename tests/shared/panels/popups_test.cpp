// The popups over the real templates: the settings' switches, language list, version and
// opening fade, and the out-of-money notice for coins and for gems with its way to the bank
// and its video.
#include <gtest/gtest.h>

#include "core/game_utils.h"
#include "framework/audio/audio_manager.h"
#include "framework/language/current_language.h"
#include "framework/widgets/drop_down.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/ui/text.h"
#include "shared/panels/bank.h"
#include "shared/popups/out_of_money_popup.h"
#include "shared/popups/setting.h"
#include "shared/town_screens_dump.h"
#include "town_fixture.h"

using town_test::Town;

namespace {
// Opens the settings through the controller and lets the template arrive. The result is
// dereferenced unchecked, so use it only where the template exists; 0.1 s of frames have already
// passed when it returns.
Setting& OpenSetting(Town& t, Callback<> open = {}, Callback<> close = {}) {
  t.popups->OpenSetting(std::move(open), std::move(close));
  t.Settle();
  return *t.popups->SettingPopup();
}
// Opens the notice with all four actions writing to one list, which makes their order across the
// popup and the bank testable. Without a list the actions are empty. The list is held by pointer
// and must outlive the popup's and the bank's use of it.
OutOfMoneyPopup& OpenOutOfMoney(Town& t, bool isCoin, std::vector<std::string>* calls = nullptr) {
  auto note = [calls](const char* what) -> Callback<> {
    if (!calls) return {};
    // Copies only the pointer `what`, which is fine because every caller passes a string literal.
    return [calls, what] { calls->push_back(what); };
  };
  t.popups->OpenOutOfMoney(note("open"), note("close"), isCoin, note("bankOpen"), note("bankClose"));
  t.Settle();
  return *t.popups->OutOfMoney();
}
}  // namespace

TEST(Setting, OpensWithTheDimmingFadingInAndTheBodyGrowingAndASecondRequestIsDropped) {
  Town t;
  int opened = 0, closed = 0;
  Setting& s = OpenSetting(t, [&] { ++opened; }, [&] { ++closed; });
  t.Run(Setting::kFadeTime);
  EXPECT_EQ(DumpPopup()["name"], "Setting");
  EXPECT_NEAR(s.bg->color.a, Setting::kDimAlpha, 0.01f);
  EXPECT_FLOAT_EQ(s.root->transform().LocalScale().x, 1);
  s.ButtonClose();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(t.Active("PopupCanvas"));

  t.popups->OpenSetting([&] { ++opened; }, [&] { ++closed; });
  // The popup already exists, so it opens inside the call, and the reset starting values can be
  // read before a frame moves them.
  EXPECT_FLOAT_EQ(s.bg->color.a, 0);
  EXPECT_FLOAT_EQ(s.root->transform().LocalScale().x, 0);
  t.Run(Setting::kFadeTime / 2);
  EXPECT_GT(s.bg->color.a, 0.1f);
  EXPECT_LT(s.bg->color.a, Setting::kDimAlpha);
  // Asked for in the middle of the fade. Of the three requests only the first and the one after
  // closing count, hence 2 opened and, at the end, 2 closed.
  t.popups->OpenSetting([&] { ++opened; }, [&] { ++closed; });
  t.Run(Setting::kFadeTime);
  EXPECT_EQ(opened, 2) << "the open popup ignored the third request";
  EXPECT_NEAR(s.bg->color.a, Setting::kDimAlpha, 1e-4f);
  EXPECT_FLOAT_EQ(s.root->transform().LocalScale().x, 1);
  s.ButtonClose();
  EXPECT_EQ(closed, 2);
}

TEST(Setting, SoundAndMusicSwitchAtOnceAndShowTheirState) {
  Town t;
  Setting& s = OpenSetting(t);
  AudioManager& audio = AudioManager::Current();
  ASSERT_TRUE(audio.Sound());
  EXPECT_TRUE(s.soundOn->activeSelf());
  EXPECT_FALSE(s.soundOff->activeSelf());
  s.OnSoundButton();
  EXPECT_FALSE(audio.Sound());
  EXPECT_TRUE(audio.Music()) << "each switch is its own";
  EXPECT_TRUE(s.soundOff->activeSelf());
  EXPECT_FALSE(s.soundOn->activeSelf());
  s.OnMusicButton();
  EXPECT_FALSE(audio.Music());
  EXPECT_TRUE(s.musicOff->activeSelf());
  // The same button switches the sound back on: each press flips the state, so the result depends
  // on what it was before.
  s.OnSoundButton();
  EXPECT_TRUE(audio.Sound());
  EXPECT_TRUE(s.soundOn->activeSelf());
}

TEST(Setting, TheLanguageListSwitchesAtOnceAndReopeningShowsTheChosenEntry) {
  Town t;
  Setting& s = OpenSetting(t);
  DropDown& list = *s.languageDropdown;
  // The checks below rely on starting in English, entry 0 of the list; entry 1 is Vietnamese.
  ASSERT_EQ(CurrentLanguage(), Language::Eng);
  EXPECT_EQ(list.Value(), 0);
  list.ButtonHead();
  EXPECT_TRUE(list.Expanded());
  list.ButtonOption(1);
  EXPECT_FALSE(list.Expanded());
  EXPECT_EQ(CurrentLanguage(), Language::Vie);
  // The language itself changes inside the press, but the texts are redrawn by the next step, so
  // one frame has to run before the title is read.
  t.Step();
  EXPECT_EQ(t.Find("PopupCanvas/Setting/Body/Ribbon/Title")->GetComponent<engine::Text>()->text, "Cài đặt")
      << "the popup's own texts follow in the same frame";
  s.ButtonClose();
  // The returned reference is not needed: the controller keeps the popup, so `s` and `list` still
  // point at the one reopened here.
  OpenSetting(t);
  EXPECT_EQ(list.Value(), 1);
  EXPECT_EQ(t.Find("PopupCanvas/Setting/Body/Language/Head/Caption")->GetComponent<engine::Text>()->text, "Tiếng Việt");
  s.OnLanguageChange(0);
  EXPECT_EQ(CurrentLanguage(), Language::Eng);
  // The handler is called directly, since no press on the list could deliver this index.
  s.OnLanguageChange(7);
  EXPECT_EQ(CurrentLanguage(), Language::Eng) << "an entry the list does not have changes nothing";
}

TEST(Setting, TheVersionShowsWithoutItsDotsAndTheGrownUpsButtonOpensTheirPart) {
  // The parts are joined as they stand, without padding: 1, 0 and 12 give 1012.
  EXPECT_EQ(Setting::VersionLabel("1.2.3"), "Ver 123");
  EXPECT_EQ(Setting::VersionLabel("1.0.12"), "Ver 1012");
  Town t;
  Setting& s = OpenSetting(t);
  // Compared through the same function on the engine's own setting, so a new version number does
  // not break the test.
  EXPECT_EQ(s.versionText->text, Setting::VersionLabel(t.eng.settings().version));
  s.ButtonGrownUps();
  EXPECT_EQ(t.door->grownUps, 1);
}

TEST(OutOfMoney, CoinsOfferTheBankAndAVideoAndGemsTheBankAloneInTheMiddle) {
  struct Case {
    bool isCoin;
    const char* title;
    // Where the bank button must stand: 165 left of the middle for coins, which leaves room for
    // the video button, and at 0 for gems, where it is alone.
    engine::Vec2 bank;
    bool watch;
  } cases[] = {{true, "Out Of Coin", {-165, -250}, true}, {false, "Out Of Gem", {0, -250}, false}};
  Town t;
  // Both rounds share one Town, so the gem round also shows that nothing set up for coins is left
  // over.
  for (const Case& c : cases) {
    OutOfMoneyPopup& p = OpenOutOfMoney(t, c.isCoin);
    t.Step();
    EXPECT_EQ(DumpPopup()["currency"], c.isCoin ? "coin" : "gem");
    EXPECT_EQ(t.Find("PopupCanvas/OutOfMoney/Body/Title")->GetComponent<engine::Text>()->text, c.title);
    EXPECT_EQ(p.coin->activeSelf(), c.isCoin);
    EXPECT_EQ(p.gem->activeSelf(), !c.isCoin);
    EXPECT_EQ(p.btnGoToBank->transform().AnchoredPosition(), c.bank) << c.title;
    EXPECT_EQ(p.btnWatchAds->activeSelf(), c.watch) << c.title;
    // Closed before the next round, so that the gem request does not meet an open popup.
    p.ButtonClose();
  }
}

TEST(OutOfMoney, TheBankButtonClosesThePopupFirstThenTheCallerHidesItsScreenAndGetsItBackWhenTheBankCloses) {
  Town t;
  std::vector<std::string> calls;
  OutOfMoneyPopup& p = OpenOutOfMoney(t, true, &calls);
  p.ButtonGoToBank();
  // The bank has its own template to load, so "bankOpen" can only come after this wait, while
  // "close" was recorded by the press.
  t.Settle();
  EXPECT_FALSE(p.IsOpen());
  EXPECT_EQ(calls, (std::vector<std::string>{"open", "close", "bankOpen"}));
  PanelVirtual* bank = t.panels->Panel(PanelController::Kind::Bank);
  ASSERT_TRUE(bank && bank->IsOpen());
  // The popup is long closed by now; its caller's last action was handed on to the bank and runs
  // from the bank's close.
  bank->ButtonClose();
  EXPECT_EQ(calls.back(), "bankClose");
}

TEST(OutOfMoney, AVideoThatRewardsAddsAHundredCoinsAndClosesOneThatDoesNotLeavesItOpen) {
  Town t;
  OutOfMoneyPopup& p = OpenOutOfMoney(t, true);
  const int coins = t.Coins();
  p.ButtonWatchAds();
  // The door holds the popup's callback until the test answers, and answering uses it up. The
  // second try therefore needs a new press, which makes two videos in all.
  t.door->Reward(false);
  EXPECT_TRUE(p.IsOpen());
  EXPECT_EQ(t.Coins(), coins);
  p.ButtonWatchAds();
  t.door->Reward(true);
  EXPECT_EQ(t.Coins(), coins + 100);
  EXPECT_EQ(t.money->coinText->text, std::to_string(coins + 100)) << "the money bar redraws";
  EXPECT_FALSE(p.IsOpen());
  // Two videos were asked for and one event is expected: the one without a reward leaves no trace
  // in the analytics.
  ASSERT_EQ(t.door->events.size(), 1u);
  EXPECT_EQ(t.door->events[0], "Ads_" + GameUtils::Version() + "_Coin_Popup");

  OutOfMoneyPopup& gems = OpenOutOfMoney(t, false);
  // The button is hidden for gems, so the method is called directly to show that it refuses by
  // itself; the count stays at the 2 videos from the coin popup.
  gems.ButtonWatchAds();
  EXPECT_EQ(t.door->videos, 2) << "the gems' popup has no video";
}

TEST(PopupController, AMissingTemplateOpensNothingAndALaterRequestTriesAgain) {
  Town t;
  // Changed before the first request, because the template is fetched only when the popup is first
  // asked for.
  t.popups->settingAsset = "popups/NoSuchSetting";
  int opened = 0;
  t.popups->OpenSetting([&] { ++opened; }, {});
  t.Settle();
  EXPECT_TRUE(t.Logged("Asset Null popups/NoSuchSetting"));
  EXPECT_EQ(opened, 0);
  EXPECT_EQ(t.popups->SettingPopup(), nullptr);
  EXPECT_TRUE(DumpPopup().is_null());
  t.popups->settingAsset = "popups/Setting";
  t.popups->OpenSetting([&] { ++opened; }, {});
  t.Settle();
  // One, not two: the failed request's action is gone, and only the retry's has run.
  EXPECT_EQ(opened, 1);
}
