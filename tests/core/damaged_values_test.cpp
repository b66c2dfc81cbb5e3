// Damaged saved values: each one is named in the log and read as a safe value, and the rest of
// the player's progress is kept.
#include <gtest/gtest.h>

#include <functional>

#include "core/game_state.h"
#include "core/need_math.h"
#include "core_fixture.h"

namespace {

using engine::DateTime;

// The second test later moves the clock to 07:00 on 2 March, 23 hours after this moment: less than
// a full day, but a new date.
const engine::Ticks kNow = DateTime::ToTicks(2026, 3, 1, 8);
// Still a well-formed moment inside the calendar, so the text parses; it is damage because of how
// far ahead it lies, not because of its form.
const std::string kYear9999 = need_math::FormatTicks(DateTime::ToTicks(9999, 6, 1, 0));

GameCatalogues Small() {
  GameCatalogues c;
  c.states = TestData::Needs();
  c.dataLevel = TestData::Levels();  // 600 experience in all
  // ReadAll dereferences what GetFood returns for these two types, so both have to be in the
  // catalogue.
  for (FoodType t : {FoodType::Apple, FoodType::Pizza}) {
    Food f;
    f.Type = t;
    c.foodData.foods.push_back(f);
  }
  return c;
}

// What a started game reads, one number per saved value the cases touch.
struct Read {
  // ReadAll and `progress` fill this struct by position, so a field added or moved here has to be
  // moved in both of them too.
  int coin, gem, level, apple, pizza, jumping;
  float exp;
};

Read ReadAll(GameState& s) {
  return {s.Wallet().Balance(LockedType::Coin), s.Wallet().Balance(LockedType::Gem), s.Progress().Level(),
          s.Food().GetFood(FoodType::Apple)->Current, s.Food().GetFood(FoodType::Pizza)->Current, s.Progress().JumpingScore(), s.Progress().Exp()};
}

// A store past its tutorial, and a log of its own for what the game says of it.
struct SavedGame {
  SavedGame() : previous(engine::Log::Exchange(&log)), prefs(store, PURR_APP_ID) { prefs.SetInt("Tutorial", 0); }
  ~SavedGame() { engine::Log::SetCurrent(previous); }
  int Warnings(const std::string& part) const {
    int n = 0;
    for (const auto& e : log.Entries()) n += e.level == engine::LogLevel::Warning && e.message.find(part) != std::string::npos;
    return n;
  }
  engine::Log log;
  engine::Log* previous;
  engine::MemoryPrefStore store;
  engine::FakeClock clock{kNow};
  SavedValues prefs;
};

TEST(DamagedValues, EachIsNamedAndReadSafelyWhileTheRestIsKept) {
  engine::ScopedLog log;  // no engine runs here
  const Read progress{321, 7, 1, 4, 2, 90, 12};
  struct Case {
    const char* key;
    std::function<void(engine::MemoryPrefStore&, const std::string&)> damage;
    std::function<void(Read&)> safe;  // what changes from `progress`
  };
  auto str = [](const char* v) { return [v](engine::MemoryPrefStore& s, const std::string& k) { s.SetString(k, v); }; };
  auto flt = [](float v) { return [v](engine::MemoryPrefStore& s, const std::string& k) { s.SetFloat(k, v); }; };
  auto num = [](int v) { return [v](engine::MemoryPrefStore& s, const std::string& k) { s.SetInt(k, v); }; };
  const Case cases[] = {
      {"Coin", str("1234"), [](Read& r) { r.coin = 450; }},
      {"Coin", flt(1234.0f), [](Read& r) { r.coin = 450; }},
      {"Coin", num(-500), [](Read& r) { r.coin = 0; }},
      {"Gem", str("lots"), [](Read& r) { r.gem = 0; }},
      {"Gem", num(-3), [](Read& r) { r.gem = 0; }},
      {"Food_Pizza", num(-5), [](Read& r) { r.pizza = 0; }},
      {"Food_Pizza", str("5"), [](Read& r) { r.pizza = 1; }},
      {"Food_Apple", flt(4.0f), [](Read& r) { r.apple = 0; }},
      {"Exp", flt(3e38f), [](Read& r) { r.exp = 0; }},
      {"Exp", flt(-1.0f), [](Read& r) { r.exp = 0; }},
      {"Exp", num(12), [](Read& r) { r.exp = 0; }},
      {"Level", str("1"), [](Read& r) { r.level = 0; }},
      {"JumpingScore", num(-40), [](Read& r) { r.jumping = 0; }},
  };
  for (const auto& c : cases) {
    SavedGame g;
    SavedValues& prefs = g.prefs;
    prefs.SetInt("Coin", progress.coin);
    prefs.SetInt("Gem", progress.gem);
    prefs.SetInt("Level", progress.level);
    prefs.SetFloat("Exp", progress.exp);
    prefs.SetInt("Food_Apple", progress.apple);
    prefs.SetInt("Food_Pizza", progress.pizza);
    prefs.SetInt("JumpingScore", progress.jumping);
    c.damage(g.store, prefs.StoredKey(c.key));
    {
      GameState state(g.store, g.clock, Small());
      state.InitializeFood();
      Read expected = progress;
      c.safe(expected);
      ReadAll(state);
      Read got = ReadAll(state);
      EXPECT_EQ(got.coin, expected.coin) << c.key;
      EXPECT_EQ(got.gem, expected.gem) << c.key;
      EXPECT_EQ(got.level, expected.level) << c.key;
      EXPECT_EQ(got.apple, expected.apple) << c.key;
      EXPECT_EQ(got.pizza, expected.pizza) << c.key;
      EXPECT_EQ(got.jumping, expected.jumping) << c.key;
      EXPECT_FLOAT_EQ(got.exp, expected.exp) << c.key;
      EXPECT_EQ(g.Warnings("Saved " + std::string(c.key) + " "), 1) << c.key << ": named once, however often it is read";
    }
  }
}

TEST(DamagedValues, MomentsFarInTheFutureCountFromNow) {
  engine::ScopedLog log;  // no engine runs here
  engine::MemoryPrefStore store;
  engine::FakeClock clock(kNow);
  SavedValues prefs(store, PURR_APP_ID);
  prefs.SetInt("Tutorial", 0);
  // With the chore saved as done, a start that wrongly took the far moment for a new day would
  // show up as IsSick being true.
  prefs.SetInt("Sick", 0);
  prefs.SetString("State_Satiety", kYear9999);
  prefs.SetString("State_Reset", kYear9999);
  // A clock turned back a day is not damage: that moment stays as it was.
  std::string dayAhead = need_math::FormatTicks(kNow + engine::kTicksPerDay);
  prefs.SetString("State_Dirty", dayAhead);
  {
    GameState state(store, clock, Small());
    // Left alone, a moment in the year 9999 would hold the need at 100 until then, because a need
    // does not fall before its saved moment.
    EXPECT_EQ(state.Needs().Get(StateType::Satiety).timeSave, kNow);
    EXPECT_FLOAT_EQ(state.Needs().Get(StateType::Satiety).current, 100);
    // The repair is written back to the store, not just applied in memory, so the next start finds
    // a usable moment.
    EXPECT_EQ(prefs.GetString("State_Satiety", ""), need_math::FormatTicks(kNow));
    EXPECT_EQ(prefs.GetString("State_Reset", ""), need_math::FormatTicks(kNow));
    EXPECT_EQ(prefs.GetString("State_Dirty", ""), dayAhead);
    EXPECT_FALSE(state.Chores().IsSick()) << "no chores granted or cleared";
    // The need falls again from now on.
    clock.AdvanceSeconds(60 * 60);
    state.Tick(false, false);
    // 60 minutes at half a point a minute take 30 from 100.
    EXPECT_FLOAT_EQ(state.Needs().Get(StateType::Satiety).current, 70);
  }
  // And new days come again: the next morning brings the chores back.
  clock.Set(DateTime::ToTicks(2026, 3, 2, 7));
  // The first start moved State_Reset to 1 March, so 2 March counts as a later date. With the year
  // 9999 still saved, no day would count as new.
  GameState nextDay(store, clock, Small());
  EXPECT_TRUE(nextDay.Chores().IsSick());
}

TEST(DamagedValues, AStringTooLongForAnyTheGameWritesIsNamedAndLeftOut) {
  SavedGame g;
  SavedValues& prefs = g.prefs;
  prefs.SetInt("Coin", 321);
  // 5 MB of item names no catalogue has.
  std::string names = "{\"fashionUnlocked\": [";
  while (names.size() < 5 * 1024 * 1024) names += "\"Hat/Nothing\",";
  names += "\"Hat/Nothing\"]}";
  g.store.SetString(prefs.StoredKey("Fashion"), names);
  {
    GameState state(g.store, g.clock, Small());
    state.InitializeFashion();
    EXPECT_EQ(state.Wardrobe().FashionSkin(), std::vector<std::string>{GameState::kBaseSkin}) << "the new game's look";
    EXPECT_TRUE(state.Wardrobe().Record().fashionUnlocked.empty());
    EXPECT_EQ(state.Wallet().Balance(LockedType::Coin), 321) << "the rest is kept";
    EXPECT_EQ(g.Warnings("Saved Fashion is damaged: it holds 5"), 1);
    // Nor does the game ever write what it would read as damage: the value stays as it was.
    prefs.SetString("JumpingName", std::string(SavedValues::kMaxStringBytes + 1, 'x'));
    EXPECT_FALSE(prefs.HasKey("JumpingName"));
    prefs.SetString("JumpingName", std::string(SavedValues::kMaxStringBytes, 'x'));
    EXPECT_EQ(prefs.GetString("JumpingName", "").size(), SavedValues::kMaxStringBytes) << "the limit itself is sane";
  }
}

TEST(DamagedValues, BalancesNeverGoBelowZero) {
  engine::ScopedLog log;  // no engine runs here
  engine::MemoryPrefStore store;
  engine::FakeClock clock(kNow);
  GameState state(store, clock, Small());
  state.Wallet().Set(LockedType::Coin, 10);
  // 10 - 1000 would be -990; the balance stops at 0 instead.
  state.Wallet().Add(LockedType::Coin, -1000);
  EXPECT_EQ(state.Wallet().Balance(LockedType::Coin), 0);
  state.Wallet().Set(LockedType::Gem, -4);
  // The fallback of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(state.Prefs().GetInt("Gem", -1), 0);
}

}  // namespace
