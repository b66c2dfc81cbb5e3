// The town's trips into its panels and back, the settings under the input lock, and the houses'
// clips, each seen from the map: what shows, what is logged, what is asked of the ads.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <vector>

#include "core/game_manager.h"
#include "framework/tween_extensions.h"
#include "shared/money.h"
#include "shared/popups/setting.h"
#include "town_fixture.h"

namespace {

struct Trip {
  const char* word;  // the analytics word of the panel
  void (WorldController::*button)();
  PanelController::Kind kind;
};

void PrintTo(const Trip& t, std::ostream* os) { *os << t.word; }

const Trip kTrips[] = {
    {"Bank", &WorldController::ButtonBank, PanelController::Kind::Bank},
    {"Shop", &WorldController::ButtonFoodShop, PanelController::Kind::FoodShop},
    {"Fashion", &WorldController::ButtonFashionShop, PanelController::Kind::FashionShop},
    {"MiniGames", &WorldController::ButtonMiniGames, PanelController::Kind::MiniGames},
};

class PanelTrip : public ::testing::TestWithParam<Trip> {};

TEST_P(PanelTrip, OpensOverTheMapAndComesBackToIt) {
  TownScene s;
  ASSERT_TRUE(s.town && s.panels);
  const Trip& t = GetParam();
  PanelVirtual* panel = s.OpenPanel(t.button, t.kind);
  ASSERT_TRUE(panel);
  EXPECT_FALSE(s.MapShown());
  EXPECT_TRUE(s.InfoShown());
  EXPECT_EQ(s.Count(TownScene::OpenEvent(t.word)), 1);

  // The panel is already open: a second press runs no open action (its cancel of every pending
  // timer would end this one) and logs nothing.
  bool fired = false;
  TweenExtensions::Float(0.2f, [&fired] { fired = true; });
  (s.town->*t.button)();
  s.Run(0.3f);
  EXPECT_TRUE(fired);
  EXPECT_EQ(s.Count(TownScene::OpenEvent(t.word)), 1);

  AdsManager& ads = AdsManager::Current();
  ASSERT_TRUE(ads.Initialized());
  ASSERT_EQ(ads.InterstitialsShown(), 0);
  panel->ButtonClose();
  EXPECT_TRUE(s.MapShown());
  EXPECT_FALSE(s.InfoShown());
  EXPECT_EQ(s.Count(TownScene::BackEvent(t.word)), 1);
  // The first interstitial of a run shows as soon as one is asked for.
  EXPECT_EQ(ads.InterstitialsShown(), 1);
}

INSTANTIATE_TEST_SUITE_P(All, PanelTrip, ::testing::ValuesIn(kTrips));

TEST(Town, LeavingAPanelRestartsEveryHouseAfterAFreshDelay) {
  TownScene s;
  for (const auto& clip : s.Clips()) {
    ASSERT_TRUE(clip) << "every house played its clip on arrival";
    EXPECT_EQ(clip->Name(), WorldController::kClip);
    EXPECT_TRUE(clip->IsComplete());
  }
  PanelVirtual* shop = s.OpenPanel(&WorldController::ButtonFoodShop, PanelController::Kind::FoodShop);
  ASSERT_TRUE(shop);
  const auto before = s.Clips();
  shop->ButtonClose();
  EXPECT_EQ(s.Clips(), before) << "each house waits for its delay";
  // The frame each house starts its clip again: all within the longest delay, not all at once.
  std::vector<int> started(before.size(), -1);
  for (int frame = 1; frame <= int(WorldController::kMaxDelay * 60) + 2; ++frame) {
    s.Step();
    const auto now = s.Clips();
    for (std::size_t i = 0; i < now.size(); ++i)
      if (started[i] < 0 && now[i] != before[i]) started[i] = frame;
  }
  for (std::size_t i = 0; i < started.size(); ++i) {
    EXPECT_GT(started[i], 0) << "house " << i << " played its clip again";
    EXPECT_EQ(s.Clips()[i]->Name(), WorldController::kClip);
  }
  EXPECT_GT(std::set<int>(started.begin(), started.end()).size(), 1u);
}

TEST(Town, OpeningAPanelCancelsTheHousesDelaysThatHaveNotFired) {
  TownScene s;
  PanelVirtual* bank = s.OpenPanel(&WorldController::ButtonBank, PanelController::Kind::Bank);
  ASSERT_TRUE(bank);
  const auto before = s.Clips();
  // Out and straight back in, before any house's delay has ended.
  bank->ButtonClose();
  s.town->ButtonBank();
  ASSERT_TRUE(bank->IsOpen());
  s.Run(1);
  EXPECT_EQ(s.Clips(), before);
}

struct LockCase {
  bool locked;
};

class SettingButton : public ::testing::TestWithParam<LockCase> {};

TEST_P(SettingButton, OpensWithTheBannerUnlessTheInputLockIsHeld) {
  TownScene s;
  ASSERT_TRUE(s.popups);
  AdsManager& ads = AdsManager::Current();
  std::optional<InputLock::Hold> hold;
  if (GetParam().locked) hold = GameManager::IsAction.Take("a test's action");
  s.town->ButtonSetting();
  s.Run(0.2f);
  Setting* popup = s.popups->SettingPopup();
  if (GetParam().locked) {
    EXPECT_FALSE(popup) << "not even asked for";
    EXPECT_FALSE(s.Active("PopupCanvas"));
    EXPECT_FALSE(ads.BannerShown());
    EXPECT_FALSE(ads.bannerAds && ads.bannerAds->activeInHierarchy());
    EXPECT_EQ(s.Count("ADS_BANNER_TOTAL"), 0);
    return;
  }
  ASSERT_TRUE(popup && popup->IsOpen());
  EXPECT_TRUE(s.Active("PopupCanvas"));
  EXPECT_EQ(s.Count("ADS_BANNER_TOTAL"), 1);
  // The map stays under the popup; closing it asks for an interstitial and hides the banner.
  EXPECT_TRUE(s.MapShown());
  ASSERT_EQ(ads.InterstitialsShown(), 0);
  popup->ButtonClose();
  EXPECT_FALSE(s.Active("PopupCanvas"));
  EXPECT_EQ(ads.InterstitialsShown(), 1);
  EXPECT_FALSE(ads.BannerShown());
}

INSTANTIATE_TEST_SUITE_P(Lock, SettingButton, ::testing::Values(LockCase{true}, LockCase{false}),
                         [](const auto& info) { return info.param.locked ? "Held" : "Free"; });

TEST(Town, TheMoneyBarsBankOverAShopGoesBackToTheShop) {
  TownScene s;
  PanelVirtual* shop = s.OpenPanel(&WorldController::ButtonFoodShop, PanelController::Kind::FoodShop);
  ASSERT_TRUE(shop);
  Money* money = Money::Instance;
  ASSERT_TRUE(money && money->openBankPanel);
  money->ButtonBank();
  s.Run(0.1f);
  PanelVirtual* bank = s.panels->Panel(PanelController::Kind::Bank);
  ASSERT_TRUE(bank && bank->IsOpen());
  EXPECT_EQ(s.Count(TownScene::OpenEvent("Bank")), 1);
  bank->ButtonClose();
  EXPECT_TRUE(shop->IsOpen());
  EXPECT_TRUE(s.Active("PanelCanvas"));
  EXPECT_FALSE(s.MapShown());
  EXPECT_TRUE(s.InfoShown());
  EXPECT_EQ(s.Count(TownScene::BackEvent("Bank")), 1);
  shop->ButtonClose();
  EXPECT_TRUE(s.MapShown());
  EXPECT_FALSE(s.Active("PanelCanvas"));

  // From the map the money bar's bank is the bank's own trip.
  money->ButtonBank();
  s.Run(0.1f);
  EXPECT_FALSE(s.MapShown());
  bank->ButtonClose();
  EXPECT_TRUE(s.MapShown());
  EXPECT_EQ(s.Count(TownScene::BackEvent("Bank")), 2);
}

TEST(Town, TheHospitalShowsLockedAndRefusesWhileItIsNotInTheGame) {
  TownScene s;
  ASSERT_FALSE(WorldController::IsHospitalOpen());
  EXPECT_TRUE(s.Active("Canvas/Houses/Hospital/Lock"));
  s.town->ButtonHospital();
  s.Step();
  EXPECT_NE(s.Find("Canvas/Houses/Hospital/Lock")->transform().LocalRotation(), 0) << "the lock swings";
  s.Run(1);
  EXPECT_FLOAT_EQ(s.Find("Canvas/Houses/Hospital/Lock")->transform().LocalRotation(), 0);
  EXPECT_EQ(s.eng.world().ActiveSceneName(), "World");
  EXPECT_TRUE(s.MapShown());
}

TEST(Town, ArrivingMakesTheTownTheHubAndLetsTheFeelingFallAgain) {
  TownScene s;
  EXPECT_EQ(GameManager::Current().CurrentScene(), GameManager::SceneState::World);
  // Back from a mini-game.
  GameManager::Current().SetCurrentScene(GameManager::SceneState::Home);
  GameManager::IsPlaying = true;
  ASSERT_TRUE(s.eng.world().LoadScene("World"));
  s.Run(0.1f);
  EXPECT_FALSE(GameManager::IsPlaying);
  EXPECT_EQ(GameManager::Current().CurrentScene(), GameManager::SceneState::World);
}

}  // namespace
