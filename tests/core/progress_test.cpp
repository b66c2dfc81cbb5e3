// Levels, the first-run wipe, damaged progress and the run-time flags, through GameManager.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/game_utils.h"
#include "core_fixture.h"

namespace {

using engine::LogLevel;

// Checks how experience turns into levels and coins, what survives a restart and how bad saved
// progress is read, by seeding the store, booting a GameManager and then reading the results back
// through the static accessors. Saved values must be put in place before the boot, because the
// start reads, repairs or wipes them. BootKept marks the tutorial as done, which keeps the seeded
// values, and uses the small table whose levels 0, 1 and 2 cost 100, 200 and 300 experience. The
// run flags are static and shared by all games in the process, so each start has to reset them.
class ProgressTest : public ::testing::Test {
 protected:
  GameManager& BootKept() {
    game.PutInt("Tutorial", 0);
    return game.Boot([](GameManager& gm) { CoreGame::SmallData(gm); });
  }
  CoreGame game;
};

TEST_F(ProgressTest, CollectExpRaisesOneLevelAndPaysItsReward) {
  game.PutInt("Level", 0);
  game.PutFloat("Exp", 90);
  game.PutInt("Coin", 100);
  BootKept();
  // 90 + 30 = 120 pays the 100 that level 0 costs and leaves 20 towards the next level.
  GameState::Current().CollectExp(30);
  EXPECT_EQ(GameUtils::Level(), 1);
  EXPECT_FLOAT_EQ(GameUtils::Exp(), 20);
  EXPECT_TRUE(GameManager::LevelUp);
  EXPECT_EQ(GameUtils::Coin(), 120);  // the reward of level 1, the level reached
  // Looks at what has reached the disk; the test itself never calls Save.
  EXPECT_TRUE(game.store.Saved().Has(game.Raw("Coin")));
}

TEST_F(ProgressTest, SurplusWaitsForTheNextCall) {
  game.PutFloat("Exp", 90);
  BootKept();
  // 90 + 250 = 340, less 100 for level 0, leaves 240. That would also pay the 200 for level 1, but
  // one call raises one level at most.
  GameState::Current().CollectExp(250);
  EXPECT_EQ(GameUtils::Level(), 1);
  EXPECT_FLOAT_EQ(GameUtils::Exp(), 240);
  // Even a single point sets off the waiting level: 241 - 200 = 41.
  GameState::Current().CollectExp(1);
  EXPECT_EQ(GameUtils::Level(), 2);
  EXPECT_FLOAT_EQ(GameUtils::Exp(), 41);
}

TEST_F(ProgressTest, TopLevelCapsExperienceAndPaysNothingMore) {
  game.PutInt("Level", 2);
  game.PutFloat("Exp", 10);
  game.PutInt("Coin", 5);
  BootKept();
  // Level 2 is the last row of the table, so 10 + 1000 is cut to that row's 300 and no level or
  // reward follows.
  GameState::Current().CollectExp(1000);
  EXPECT_EQ(GameUtils::Level(), 2);
  EXPECT_FLOAT_EQ(GameUtils::Exp(), 300);
  EXPECT_FALSE(GameManager::LevelUp);
  EXPECT_EQ(GameUtils::Coin(), 5);
}

TEST_F(ProgressTest, LevelGainedFromANeedWithoutTheProfileSetsLevelUp) {
  game.PutFloat("Exp", 95);
  BootKept();
  // No experience listener is set, so the 15 go straight to the progress: 95 + 15 = 110 passes the
  // 100 needed.
  GameState::Current().Addition(StateType::Satiety, 10);  // 15 experience
  EXPECT_EQ(GameUtils::Level(), 1);
  EXPECT_TRUE(GameManager::LevelUp);
}

TEST_F(ProgressTest, StoreIsWipedAtEveryStartUntilTheTutorialIsDone) {
  // Nothing is saved yet, and a store without a tutorial value counts as still in the tutorial.
  game.Boot();
  GameUtils::SetCoin(50);
  GameState::Current().Food().BuyFood(*GameState::Current().Food().GetFood(FoodType::Apple), 2);
  game.Quit();

  game.Boot();
  EXPECT_EQ(GameUtils::Coin(), 450) << "quitting during the tutorial starts again from scratch";
  EXPECT_EQ(GameState::Current().Food().GetFood(FoodType::Apple)->Current, 0);

  GameUtils::SetIsTutorial(false);
  GameUtils::SetCoin(50);
  game.Quit();
  game.Boot();
  EXPECT_EQ(GameUtils::Coin(), 50) << "once the tutorial is done nothing is wiped";
}

TEST_F(ProgressTest, SkipTutorialSwitchKeepsTheStore) {
  game.PutInt("Coin", 60);
  // The switch has to be set in the setup, before the game wakes, because the wipe is part of the
  // start.
  game.Boot([](GameManager& gm) { gm.isSkipTutorial = true; });
  EXPECT_FALSE(GameUtils::IsTutorial());
  EXPECT_EQ(GameUtils::Coin(), 60);
}

TEST_F(ProgressTest, DamagedLevelOrExpFallsBackAloneAndKeepsTheRest) {
  struct Case {
    std::function<void(CoreGame&)> damage;
    int level;
    float exp;
    const char* warning;
    const char* what;
  };
  // The table has rows 0 to 2, so level 3 is the first one outside it. A bad level becomes 0 and
  // keeps the 12 experience; a bad experience becomes 0 and keeps level 1.
  const Case cases[] = {
      {[](CoreGame& g) { g.PutInt("Level", 3); g.PutFloat("Exp", 12); }, 0, 12, "outside the level table", "level past the table"},
      {[](CoreGame& g) { g.PutInt("Level", -1); g.PutFloat("Exp", 12); }, 0, 12, "outside the level table", "negative level"},
      {[](CoreGame& g) { g.PutInt("Level", 1); g.PutFloat("Exp", std::numeric_limits<float>::quiet_NaN()); }, 1, 0,
       "Exp is not a finite number", "exp not a number"},
      {[](CoreGame& g) { g.PutInt("Level", 1); g.PutFloat("Exp", std::numeric_limits<float>::infinity()); }, 1, 0,
       "Exp is not a finite number", "exp infinite"},
  };
  for (const auto& c : cases) {
    CoreGame g;
    g.PutInt("Tutorial", 0);
    g.PutInt("Coin", 321);
    g.PutInt("Food_Apple", 4);
    c.damage(g);
    g.Boot([](GameManager& m) { CoreGame::SmallData(m); });
    EXPECT_EQ(GameUtils::Level(), c.level) << c.what;
    EXPECT_FLOAT_EQ(GameUtils::Exp(), c.exp) << c.what;
    EXPECT_EQ(GameUtils::Coin(), 321) << c.what;
    EXPECT_EQ(GameState::Current().Food().GetFood(FoodType::Apple)->Current, 4) << c.what;
    EXPECT_TRUE(g.Logged(LogLevel::Warning, c.warning)) << c.what;
    GameState::Current().CollectExp(1);  // playing on works
    // A NaN or infinity left in place would survive the addition, as adding 1 to either changes
    // nothing.
    EXPECT_TRUE(std::isfinite(GameUtils::Exp())) << c.what;
  }
}

TEST_F(ProgressTest, UnusableLevelTableNeverTouchesTheSavedLevel) {
  game.PutInt("Tutorial", 0);
  game.PutInt("Level", 7);
  game.PutFloat("Exp", 30);
  game.Boot([](GameManager& m) {
    CoreGame::SmallData(m);
    // Must come after SmallData, which clears this path.
    m.dataLevelPath = "data/missing_levels.json";
  });
  EXPECT_FALSE(GameState::Current().HasLevelTable());
  EXPECT_FALSE(GameState::Current().Levels().levels.empty()) << "readers still find a level";
  // Would earn 75 experience, but without a level table it is dropped and the saved 30 stays.
  GameState::Current().Addition(StateType::Satiety, 50);
  EXPECT_EQ(GameUtils::Level(), 7);
  EXPECT_FLOAT_EQ(GameUtils::Exp(), 30);
  EXPECT_TRUE(game.Logged(LogLevel::Error, "missing_levels.json"));
}

TEST_F(ProgressTest, RunFlagsStartAfreshWithEachGame) {
  // Gives every flag the opposite of its starting value, as an earlier game might leave it, so the
  // checks pass only if the start resets them.
  GameManager::IsAction = GameManager::IsPlaying = GameManager::IsSleeping = GameManager::LevelUp = true;
  GameManager::IsRewardMiniGame = GameManager::IsClickedWorld = true;
  GameManager::IsProgressState = false;
  GameManager& gm = BootKept();
  EXPECT_FALSE(GameManager::IsAction || GameManager::IsPlaying || GameManager::IsSleeping || GameManager::LevelUp ||
               GameManager::IsRewardMiniGame || GameManager::IsClickedWorld);
  EXPECT_TRUE(GameManager::IsProgressState);
  EXPECT_EQ(gm.TutorialType(), GameManager::Tutorial::None);
  EXPECT_EQ(gm.CurrentScene(), GameManager::SceneState::World);
  EXPECT_EQ(gm.CurrentMiniGame(), GameManager::MiniGameState::Jumping);
}

TEST_F(ProgressTest, InstanceLivesAsLongAsTheGame) {
  GameManager& gm = BootKept();
  EXPECT_EQ(GameManager::Instance, &gm);
  EXPECT_TRUE(game.eng->world().IsPersistent(gm.gameObject())) << "it outlives every scene";
  game.Quit();
  // `gm` refers to a destroyed object by now, so only the static pointer is read.
  EXPECT_EQ(GameManager::Instance, nullptr);
}

}  // namespace
