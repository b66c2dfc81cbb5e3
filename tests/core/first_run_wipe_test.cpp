// The first-run wipe: a player really in the tutorial starts again from scratch, but a damaged
// or missing tutorial mark next to real progress never wipes it.
#include "core/first_run_wipe.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/game_state.h"
#include "core_fixture.h"

namespace {

// Prepended to the short names with no separator. It has to match the prefix GameState uses, or
// the values seeded here would lie under keys it does not read.
constexpr const char* kApp = "com.purrloft.pet";

std::string Key(const std::string& k) { return kApp + k; }

GameCatalogues Small() {
  GameCatalogues c;
  c.states = TestData::Needs();
  c.dataLevel = TestData::Levels();
  return c;
}

// Looks at warnings alone; the same text logged at another level does not count.
bool Logged(const engine::Log& log, const std::string& part) {
  for (const auto& e : log.Entries())
    if (e.level == engine::LogLevel::Warning && e.message.find(part) != std::string::npos) return true;
  return false;
}

// Each case seeds a tutorial mark and some progress, starts the game on that store and compares
// the store with a copy taken before the start.
TEST(FirstRunWipe, DamagedOrMissingMarkNextToProgressKeepsEverything) {
  struct Case {
    const char* what;
    std::function<void(engine::MemoryPrefStore&)> mark;
    std::function<void(engine::MemoryPrefStore&)> progress;
    bool wiped;
  };
  auto coinsAndLevel = [](engine::MemoryPrefStore& s) {
    s.SetInt(Key("Coin"), 1234);
    s.SetInt(Key("Level"), 2);
  };
  // Saved moments and settings do not count as progress, so these values do not protect themselves
  // from the wipe.
  auto onlyNeeds = [](engine::MemoryPrefStore& s) {
    s.SetString(Key("State_Satiety"), "639079488000000000");
    s.SetInt(Key("KEY_SOUND"), 0);
  };
  auto none = [](engine::MemoryPrefStore&) {};
  // A good mark of 1 wipes even real progress. A damaged or missing mark wipes only when nothing
  // earned is found. Presence counts, not the amount: Food_Apple saved as 0 is enough to keep
  // everything. A float 0.0 is a damaged mark, although it equals the integer that means the
  // tutorial is over.
  const Case cases[] = {
      {"mark holds a string", [](engine::MemoryPrefStore& s) { s.SetString(Key("Tutorial"), "done"); }, coinsAndLevel, false},
      {"mark holds a float", [](engine::MemoryPrefStore& s) { s.SetFloat(Key("Tutorial"), 0.0f); }, coinsAndLevel, false},
      {"mark row gone", none, coinsAndLevel, false},
      {"mark gone, only the food stock", none, [](engine::MemoryPrefStore& s) { s.SetInt(Key("Food_Apple"), 0); }, false},
      {"mark gone, only the wardrobe", none, [](engine::MemoryPrefStore& s) { s.SetString(Key("Fashion"), "{}"); }, false},
      {"tutorial really running", [](engine::MemoryPrefStore& s) { s.SetInt(Key("Tutorial"), 1); }, coinsAndLevel, true},
      {"mark gone, nothing earned yet", none, onlyNeeds, true},
      {"mark damaged, nothing earned yet", [](engine::MemoryPrefStore& s) { s.SetString(Key("Tutorial"), "x"); }, onlyNeeds, true},
      {"fresh install", none, none, true},
  };
  for (const auto& c : cases) {
    engine::Log log;
    // The log check below includes a negative one, so warnings from earlier cases must not be in
    // this log.
    engine::Log* previous = engine::Log::Exchange(&log);
    engine::MemoryPrefStore store;
    engine::FakeClock clock(engine::DateTime::ToTicks(2026, 3, 1, 8));
    c.mark(store);
    c.progress(store);
    bool hadCoin = store.HasKey(Key("Coin"));
    // Copied before the game state exists, because its constructor is what wipes or repairs the
    // store.
    engine::PrefMap before = store.Values();
    {
      GameState state(store, clock, Small());
      // Coin and Level are seeded together, so one flag covers both checks.
      if (hadCoin) {
        // 450 coins and level 0 are what a new game starts with.
        EXPECT_EQ(state.Wallet().Balance(LockedType::Coin), c.wiped ? 450 : 1234) << c.what;
        EXPECT_EQ(state.Progress().Level(), c.wiped ? 0 : 2) << c.what;
      }
      // Kept means every value as it was; wiped means none of them survives as it was.
      for (const auto& [key, value] : before.All()) {
        // The mark is rewritten even when the rest is kept, so it is checked separately below.
        if (key == Key("Tutorial")) continue;
        const engine::PrefValue* now = store.Values().Find(key);
        // A value counts as lost when its key is gone and also when a new game has written
        // something else under it, as happens to a need's moment.
        EXPECT_EQ(now && *now == value, !c.wiped) << c.what << ": " << key;
      }
      // The mark now says plainly where the player is, and it is on the disk.
      EXPECT_EQ(store.Saved().GetInt(Key("Tutorial"), -1), c.wiped ? 1 : 0) << c.what;
      // The warning belongs to a mark that was overruled by progress. A damaged mark with nothing
      // earned beside it is wiped without this message.
      EXPECT_EQ(Logged(log, "Saved Tutorial is"), !c.wiped) << c.what;
    }
    engine::Log::SetCurrent(previous);
  }
}

// The first start on an empty store leaves the player in the tutorial, so the 900 coins set there
// do not survive the second start.
TEST(FirstRunWipe, ThePlayerInTheTutorialStartsAgainAtEveryStart) {
  engine::ScopedLog log;  // no engine runs here
  engine::MemoryPrefStore store;
  engine::FakeClock clock(engine::DateTime::ToTicks(2026, 3, 1, 8));
  {
    GameState state(store, clock, Small());
    state.Wallet().Set(LockedType::Coin, 900);
    state.Food().InitializeFood();
  }
  // The first state has left its scope, and the store alone carries over what was saved.
  GameState again(store, clock, Small());
  EXPECT_EQ(again.Wallet().Balance(LockedType::Coin), 450);
  EXPECT_TRUE(again.Progress().IsTutorial());
}

TEST(FirstRunWipe, ProgressKeysAreTheThingsAPlayerEarns) {
  engine::ScopedLog log;  // no engine runs here
  engine::MemoryPrefStore store;
  SavedValues prefs(store, kApp);
  EXPECT_TRUE(ProgressKeysPresent(prefs).empty());
  // Written as 0 because the check is about which keys exist, not what they hold.
  for (const char* k : {"State_Feeling", "State_Reset", "Sick", "KEY_MUSIC", "KEY_LANGUAGE"}) prefs.SetInt(k, 0);
  EXPECT_TRUE(ProgressKeysPresent(prefs).empty()) << "moments, chores and settings are not progress";
  // The keys from the line before are still present, so the result also shows that they are left
  // out of a mixed store.
  for (const char* k : {"Gem", "Exp", "JumpingScore", "Food_Pho", "NewTeeth8"}) prefs.SetInt(k, 0);
  // Compared as a vector, so the order of the names is part of the result.
  EXPECT_EQ(ProgressKeysPresent(prefs), (std::vector<std::string>{"Gem", "Exp", "JumpingScore", "Food_Pho", "NewTeeth8"}));
}

}  // namespace
