/*
 * Checks how single values travel from the static GameUtils and MyPref calls through a GameState
 * into the preference store, and when they reach the disk. The fixture builds the state directly
 * on an in-memory store, so tests can compare the live values with the copy from the last save.
 * Much rests on that gap: a number or text write saves everything that is waiting, while a plain
 * bool or a delete waits for such a write. Tests that need a start or a restart build an engine or
 * a whole game instead.
 */
#include <gtest/gtest.h>

#include "core/game_utils.h"
#include "core/my_pref.h"
#include "core/root_manager.h"
#include "core_fixture.h"

namespace {

// Members are built in the order they are declared, so state comes last: it takes the store and
// the clock, and it logs. MyPref and GameUtils are static and reach this store through it.
class SavedValues : public ::testing::Test {
 protected:
  SavedValues() : state(store, clock, {}) {}
  engine::ScopedLog log;  // the state logs, and no engine runs here
  engine::MemoryPrefStore store;
  engine::FakeClock clock{engine::DateTime::ToTicks(2026, 3, 1, 8)};
  GameState state;
};

// The identifier is put straight before the name with no separator, so the raw store knows Coin
// only under the joined key.
TEST_F(SavedValues, KeysLiveUnderTheApplicationIdentifier) {
  MyPref::SetInt("Coin", 7);
  EXPECT_EQ(store.GetInt("com.purrloft.petCoin", 0), 7);
  EXPECT_FALSE(store.HasKey("Coin"));
  EXPECT_TRUE(MyPref::HasKey("Coin"));
  EXPECT_EQ(MyPref::StoredKey("Gem"), "com.purrloft.petGem");
}

// The rows run in order and share one store: Delete removes the A that SetInt wrote and saved in
// the first row.
TEST_F(SavedValues, NumberAndTextWritesFlushButBoolsAndDeletesWait) {
  struct Case {
    const char* what;
    std::function<void()> write;
    bool flushes;
  };
  const Case cases[] = {
      {"SetInt", [] { MyPref::SetInt("A", 1); }, true},
      {"SetFloat", [] { MyPref::SetFloat("B", 1.5f); }, true},
      {"SetString", [] { MyPref::SetString("C", "x"); }, true},
      {"SetBool", [] { MyPref::SetBool("D", true); }, false},
      {"Delete", [] { MyPref::Delete("A"); }, false},
  };
  for (const auto& c : cases) {
    int before = store.SaveCount();
    c.write();
    EXPECT_EQ(store.SaveCount() - before, c.flushes ? 1 : 0) << c.what;
  }
  // The waiting bool reaches the disk with the next flushing write.
  EXPECT_FALSE(store.Saved().Has("com.purrloft.petD"));
  // One int write saves the waiting bool and the waiting delete together, so D appears in the
  // saved copy and A is gone from it.
  MyPref::SetInt("E", 2);
  EXPECT_TRUE(store.Saved().Has("com.purrloft.petD"));
  EXPECT_FALSE(store.Saved().Has("com.purrloft.petA"));
}

// A plain SetBool would wait, so these setters have to save by themselves. The saved copy is read
// right after each write, before a later row could flush it, and the fallback of -1 tells a
// missing key from a stored 0.
TEST_F(SavedValues, BoolsThatCarryProgressReachTheDiskAtOnce) {
  struct Case {
    const char* key;
    std::function<void()> write;
  };
  const Case cases[] = {
      {"Tutorial", [] { GameUtils::SetIsTutorial(false); }},
      {"Sick", [this] { state.Chores().SetIsSick(false); }},
      {"Pee", [this] { state.Chores().SetIsPee(false); }},
      {"Hand", [] { GameUtils::SetHand(false); }},
  };
  for (const auto& c : cases) {
    c.write();
    EXPECT_EQ(store.Saved().GetInt(MyPref::StoredKey(c.key), -1), 0) << c.key;
  }
}

TEST(TutorialEnd, SurvivesAKillRightAfterIt) {
  CoreGame game;
  game.Boot();
  // Set before the tutorial ends, because a coin write saves whatever is waiting and would
  // otherwise carry the flag to the disk by itself.
  GameUtils::SetCoin(777);  // earned during the tutorial
  GameUtils::SetIsTutorial(false);
  game.Quit();
  // Had the flag been lost here, the next start would still be in the tutorial and would wipe the
  // 777 coins back to 450.
  game.store.LoseUnsaved();  // killed: only what was saved is there
  game.Boot();
  EXPECT_FALSE(GameUtils::IsTutorial());
  EXPECT_EQ(GameUtils::Coin(), 777) << "the next start must not wipe what the player did";
}

// Exactly 1 is true. A stored 2 reads as false even with a default of true, and the default counts
// only when the key is absent.
TEST_F(SavedValues, BoolIsTheIntOne) {
  store.SetInt("com.purrloft.petTwo", 2);
  store.SetInt("com.purrloft.petOne", 1);
  store.SetInt("com.purrloft.petZero", 0);
  EXPECT_FALSE(MyPref::GetBool("Two", true));
  EXPECT_TRUE(MyPref::GetBool("One", false));
  EXPECT_FALSE(MyPref::GetBool("Zero", true));
  EXPECT_TRUE(MyPref::GetBool("Absent", true));
  EXPECT_FALSE(MyPref::GetBool("Absent", false));
  MyPref::SetBool("Flag", true);
  EXPECT_EQ(store.GetInt("com.purrloft.petFlag", -1), 1);
}

TEST_F(SavedValues, FreshInstallDefaults) {
  EXPECT_TRUE(GameUtils::IsTutorial());
  EXPECT_EQ(GameUtils::Coin(), 450);
  EXPECT_EQ(GameUtils::Gem(), 0);
  EXPECT_EQ(GameUtils::Level(), 0);
  EXPECT_EQ(GameUtils::Exp(), 0.0f);
  EXPECT_TRUE(GameUtils::Sick());
  EXPECT_TRUE(GameUtils::Pee());
  EXPECT_TRUE(GameUtils::Hand());
  EXPECT_EQ(GameUtils::JumpingScore(), 0);
}

// Gem is not written in this test, so it shows the default in force: 999999 while the switch
// object lives and 0 after it. Coin, once saved as 12, ignores the switch.
TEST_F(SavedValues, TestCurrencyChangesOnlyTheDefaults) {
  engine::Engine eng;
  engine::Object& root = eng.world().CreateObject("RootManager");
  root.AddComponent<RootManager>([](RootManager& r) { r.isTestCoin = true; });
  EXPECT_EQ(GameUtils::Coin(), 999999);
  EXPECT_EQ(GameUtils::Gem(), 999999);
  GameUtils::SetCoin(12);
  EXPECT_EQ(GameUtils::Coin(), 12);
  eng.world().Destroy(root);
  eng.Step(1.0f / 60);
  EXPECT_EQ(GameUtils::Gem(), 0) << "the switch goes with its object";
}

// The fallback in each read differs from the expected value, so a setter that wrote under another
// key would fail.
TEST_F(SavedValues, SettersWriteTheirKeys) {
  GameUtils::SetExp(12.5f);
  GameUtils::SetLevel(3);
  GameUtils::SetSick(false);
  GameUtils::SetIsTutorial(false);
  EXPECT_EQ(store.GetFloat("com.purrloft.petExp", 0), 12.5f);
  EXPECT_EQ(store.GetInt("com.purrloft.petLevel", 0), 3);
  EXPECT_EQ(store.GetInt("com.purrloft.petSick", -1), 0);
  EXPECT_EQ(store.GetInt("com.purrloft.petTutorial", -1), 0);
}

TEST_F(SavedValues, DeleteAllEmptiesTheStore) {
  MyPref::SetInt("Coin", 9);
  MyPref::SetString("Fashion", "{}");
  MyPref::DeleteAll();
  EXPECT_FALSE(MyPref::HasKey("Coin"));
  EXPECT_FALSE(MyPref::HasKey("Fashion"));
}

// Dots are dropped, letters are raised and other signs stay: 2.0.0-beta becomes 200-BETA after the
// VER prefix. An empty version leaves the bare prefix.
TEST(VersionTag, DotsGoAndLettersAreUpperCased) {
  const std::pair<const char*, const char*> cases[] = {
      {"1.0.12", "VER1012"}, {"1.2.3", "VER123"}, {"2.0.0-beta", "VER200-BETA"}, {"", "VER"}};
  for (auto [in, out] : cases) EXPECT_EQ(GameUtils::MakeVersionTag(in), out) << in;
}

TEST(VersionTag, ComesFromTheBuildVersion) {
  engine::Engine eng;
  EXPECT_EQ(GameUtils::Version(), GameUtils::MakeVersionTag(PURR_VERSION));
  // Equal addresses mean that both calls return a reference to the same string.
  EXPECT_EQ(&GameUtils::Version(), &GameUtils::Version());  // cached
}

}  // namespace
