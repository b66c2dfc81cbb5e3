// The game state on its own: a store, a clock and the catalogues, no engine and no scene.
#include "core/game_state.h"

#include <gtest/gtest.h>

#include "core/game_utils.h"
#include "core/my_pref.h"
#include "core_fixture.h"
#include "platform/engine/engine.h"
#include "platform/store/memory_pref_store.h"

namespace {

// Drives the game state directly over in-memory stores and a hand-moved clock. Small supplies
// catalogues in which a need loses one point a minute and three levels cost 100, 200 and 300
// experience, so the expected values can be worked out by hand. Building a state makes it the
// current one, and destroying it gives that place back to the state before it; the static
// accessors follow. Each test declares its store and clock before the state, so they outlive it.
GameCatalogues Small() {
  GameCatalogues c;
  c.states = TestData::Needs(1.0f);
  c.dataLevel = TestData::Levels();
  for (FoodType t : {FoodType::Apple, FoodType::Pizza}) {
    Food f;
    f.Type = t;
    c.foodData.foods.push_back(f);
  }
  return c;
}

TEST(GameState, StartsANewGameFromAStoreAndAClockAlone) {
  engine::ScopedLog log;  // no engine runs here
  engine::MemoryPrefStore store;
  engine::FakeClock clock(engine::DateTime::ToTicks(2026, 3, 1, 8));
  GameState state(store, clock, Small());
  state.InitializeFood();

  EXPECT_FALSE(engine::Engine::HasCurrent());
  EXPECT_EQ(&GameState::Current(), &state);
  EXPECT_FLOAT_EQ(state.Needs().Get(StateType::Satiety).current, 0);
  EXPECT_NEAR(state.Needs().Get(StateType::Alertness).current, 30, 1e-4);
  EXPECT_EQ(state.Wallet().Balance(LockedType::Coin), 450);
  EXPECT_EQ(state.Food().GetFood(FoodType::Pizza)->Current, 1);
  EXPECT_TRUE(store.HasKey("com.purrloft.petState_Reset"));

  // A frame an hour later: the needs fall with the clock.
  state.Addition(StateType::Dirty, 100);
  // Dirty stands at 100 after the addition, and 60 minutes at one point a minute leave 40.
  clock.AdvanceSeconds(60 * 60);
  state.Tick(false, false);
  EXPECT_FLOAT_EQ(state.Needs().Get(StateType::Dirty).current, 40);
}

TEST(GameState, ExperienceRaisesTheLevelAndPaysIntoTheWallet) {
  engine::ScopedLog log;  // no engine runs here
  engine::MemoryPrefStore store;
  engine::FakeClock clock(engine::DateTime::ToTicks(2026, 3, 1, 8));
  GameState state(store, clock, Small());
  std::vector<std::pair<LockedType, int>> heard;
  auto sub = state.Wallet().Changed().Listen([&](LockedType t, int v) { heard.emplace_back(t, v); });

  state.Addition(StateType::Satiety, 70);  // 105 experience: level 1 at 100, reward 20
  EXPECT_EQ(state.Progress().Level(), 1);
  EXPECT_FLOAT_EQ(state.Progress().Exp(), 5);
  EXPECT_EQ(state.Wallet().Balance(LockedType::Coin), 470);
  ASSERT_EQ(heard.size(), 1u);
  // Listeners get the new balance, 450 + 20 = 470, and not the 20 coins paid.
  EXPECT_EQ(heard[0], std::make_pair(LockedType::Coin, 470));
}

TEST(GameState, StaticDoorsReachTheStoreOfTheCurrentState) {
  engine::ScopedLog log;  // no engine runs here
  engine::MemoryPrefStore first, second;
  engine::FakeClock clock(engine::DateTime::ToTicks(2026, 3, 1, 8));
  GameState outer(first, clock, Small());
  GameUtils::SetCoin(11);
  {
    GameState inner(second, clock, Small());
    EXPECT_EQ(&GameState::Current(), &inner);
    // The second store is empty, so the inner game starts with the default 450 coins and not the
    // outer game's 11.
    EXPECT_EQ(GameUtils::Coin(), 450);
    MyPref::SetInt("Probe", 2);
    GameUtils::SetCoin(400);
  }
  // The outer game is current again and never saw the inner one's writes.
  EXPECT_EQ(&GameState::Current(), &outer);
  EXPECT_EQ(GameUtils::Coin(), 11);
  EXPECT_FALSE(MyPref::HasKey("Probe"));
  EXPECT_EQ(second.GetInt("com.purrloft.petCoin", -1), 400);
}

TEST(GameState, NoStateIsCurrentOnceTheLastOneIsGone) {
  engine::ScopedLog log;  // no engine runs here
  engine::MemoryPrefStore store;
  engine::FakeClock clock(engine::DateTime::ToTicks(2026, 3, 1, 8));
  { GameState state(store, clock, Small()); }
  EXPECT_FALSE(GameState::HasCurrent());
}

TEST(GameState, BadCataloguesFallBackAndKeepTheSavedLevel) {
  engine::ScopedLog log;  // no engine runs here
  engine::MemoryPrefStore store;
  engine::FakeClock clock(engine::DateTime::ToTicks(2026, 3, 1, 8));
  // Marks the tutorial as done; otherwise the start would wipe the level saved below.
  store.SetInt("com.purrloft.petTutorial", 0);
  store.SetInt("com.purrloft.petLevel", 7);
  GameCatalogues c = Small();
  c.states.pop_back();
  // One need is missing and one level costs nothing, so neither catalogue can be used as given.
  c.dataLevel.levels[1].exp = 0;
  GameState state(store, clock, std::move(c));
  EXPECT_EQ(state.Needs().states.size(), std::size_t(kStateTypeCount));
  EXPECT_FALSE(state.HasLevelTable());
  // These 50 points would normally earn 75 experience. Without a usable level table the saved
  // level stays at 7, although the small table has only levels 0 to 2.
  state.Addition(StateType::Satiety, 50);
  EXPECT_EQ(state.Progress().Level(), 7);
}

}  // namespace
