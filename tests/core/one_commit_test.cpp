// Every action of the game state that changes more than one saved value reaches the disk in one
// commit: killed between its writes, the store holds the action wholly or not at all.
#include <gtest/gtest.h>

#include <functional>

#include "core/game_utils.h"
#include "core/need_math.h"
#include "core_fixture.h"
#include "one_commit.h"

namespace {

struct Case {
  const char* name;
  // Edits the saved values before the game starts (the game is past its tutorial unless it sets
  // "Tutorial" again).
  std::function<void(CoreGame&)> before;
  std::function<void(GameState&)> action;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

one_commit::Played Play(const Case& c, int killAfter) {
  CoreGame game;
  game.PutInt("Tutorial", 0);
  if (c.before) c.before(game);
  game.store.Save();
  one_commit::Played p;
  auto boot = [&] { return &game.Boot([](GameManager& m) { CoreGame::SmallData(m); }); };
  // The start itself is one of the actions; the others are played on a started game.
  if (c.action) boot();
  one_commit::KillAt(game.store, killAfter, p);
  if (c.action) c.action(GameState::Current());
  else boot();
  one_commit::Done(game.store, p);
  return p;
}

class OneCommit : public ::testing::TestWithParam<Case> {};

TEST_P(OneCommit, AKillBetweenTheWritesOfTheActionKeepsItWholeOrNotAtAll) {
  one_commit::ExpectWholeOrAbsent([&](int killAfter) { return Play(GetParam(), killAfter); });
}

// Level 0 needs 100 experience and level 1 pays 10 coins (TestData::Levels).
void NearlyLevelOne(CoreGame& game) { game.PutFloat("Exp", 95); }

INSTANTIATE_TEST_SUITE_P(
    Actions, OneCommit,
    ::testing::Values(
        Case{"NeedWithItsExperienceAndLevelUp", NearlyLevelOne,
             [](GameState& s) { s.Addition(StateType::Satiety, 40); }},
        Case{"LevelUpWithItsReward", NearlyLevelOne, [](GameState& s) { s.CollectExp(20); }},
        Case{"BuyingFoodWithCoins", nullptr,
             [](GameState& s) {
               s.InitializeFood();
               Food* pizza = s.Food().GetFood(FoodType::Pizza);
               ASSERT_TRUE(s.Wallet().Buy(LockedType::Coin, 30, [&] { s.Food().BuyFood(*pizza, 2); }));
             }},
        Case{"BuyingClothesWithGems", [](CoreGame& game) { game.PutInt("Gem", 50); },
             [](GameState& s) {
               s.InitializeFashion();
               ASSERT_TRUE(s.Wallet().Buy(LockedType::Gem, 20, [&] { s.Wardrobe().FashionUnlock("Hat", "Beret"); }));
             }},
        Case{"ExchangingGemsForCoins", [](CoreGame& game) { game.PutInt("Gem", 15); },
             [](GameState& s) { ASSERT_TRUE(s.Wallet().Exchange(LockedType::Gem, 10, LockedType::Coin, 1000)); }},
        Case{"FirstRunWipeWithTheFreshStart",
             [](CoreGame& game) {
               game.PutInt("Tutorial", 1);
               game.PutInt("Coin", 77);
               game.PutInt("Level", 2);
             },
             nullptr},
        Case{"NewDayWithItsChores",
             [](CoreGame& game) {
               game.PutString("State_Reset", need_math::FormatTicks(engine::DateTime::ToTicks(2026, 2, 1, 8)));
               game.PutInt("Sick", 0);
               game.PutInt("Pee", 0);
               game.PutInt("Hand", 0);
             },
             nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OneCommit, ARefusedPurchaseChargesAndDeliversNothing) {
  CoreGame game;
  game.PutInt("Tutorial", 0);
  game.PutInt("Gem", 5);
  game.Boot([](GameManager& m) { CoreGame::SmallData(m); });
  bool delivered = false;
  EXPECT_FALSE(GameState::Current().Wallet().Buy(LockedType::Gem, 6, [&] { delivered = true; }));
  EXPECT_FALSE(GameState::Current().Wallet().Exchange(LockedType::Gem, 10, LockedType::Coin, 1000));
  EXPECT_FALSE(delivered);
  EXPECT_EQ(GameUtils::Gem(), 5);
  EXPECT_EQ(GameUtils::Coin(), GameUtils::kDefaultCoin);
}

}  // namespace
