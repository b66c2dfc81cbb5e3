// The needs and daily chores through GameManager, across starts of the game.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "core/game_utils.h"
#include "core/need_math.h"
#include "core_fixture.h"

namespace {

using engine::DateTime;
using engine::LogLevel;
using engine::Ticks;

// A listener that records its calls.
struct Listener {
  // The value arrives as a share from 0 to 1. The flag is true for a refresh and false for a real
  // change.
  std::vector<std::pair<float, bool>> calls;
  Callback<float, bool> fn() {
    // Captures `this`, so the listener has to stay where it is for as long as it can be called.
    return [this](float v, bool skip) { calls.emplace_back(v, skip); };
  }
};

// The store and the clock outlive Quit, so a test can end one game and boot another on the same
// saved values.
class NeedsTest : public ::testing::Test {
 protected:
  // A game past its tutorial, so nothing is wiped at start.
  GameManager& BootKept(float reduce = 0.5f) {
    // Has to be in the store before Boot, because the wipe is decided during the start.
    game.PutInt("Tutorial", 0);
    // `reduce` is how many points a need loses per minute.
    return game.Boot([reduce](GameManager& gm) { CoreGame::SmallData(gm, reduce); });
  }
  // Saves a need as having stood at 100 `minutesAgo` before the clock.
  void SaveNeed(const char* name, double minutesAgo) {
    // Rounded to whole ticks so that fractions such as 50.4 minutes work. A negative count gives a
    // moment in the future.
    Ticks t = game.clock.Now() - std::llround(minutesAgo * double(engine::kTicksPerMinute));
    game.PutString(std::string("State_") + name, need_math::FormatTicks(t));
  }
  CoreGame game;
};

TEST_F(NeedsTest, NewCatStartsHungryUnhappyDirtyAndHalfAsleep) {
  // No tutorial mark and an empty store, so this is a first run.
  GameManager& gm = game.Boot();
  EXPECT_FLOAT_EQ(gm.Current(StateType::Feeling), 0);
  EXPECT_FLOAT_EQ(gm.Current(StateType::Satiety), 0);
  EXPECT_FLOAT_EQ(gm.Current(StateType::Dirty), 0);
  EXPECT_NEAR(gm.Current(StateType::Alertness), 30, 1e-4);
  // Checked in the saved copy, without a Quit, so the starting moments have to reach the disk
  // during the start itself.
  for (const char* k : {"State_Feeling", "State_Satiety", "State_Dirty", "State_Alertness", "State_Reset"})
    EXPECT_TRUE(game.store.Saved().Has(game.Raw(k))) << k;
  EXPECT_TRUE(gm.IsSick() && gm.IsPee() && gm.IsHand());
}

TEST_F(NeedsTest, NeedsKeepFallingWhileTheGameIsClosed) {
  struct Case {
    double minutesAgo;
    float expected;
  };
  // At half a point a minute, 60 minutes cost 30 points, and 300 would cost 150 but stop at 0. The
  // last case has a saved moment ahead of the clock, which reads as full.
  for (const Case c : {Case{60, 70}, Case{300, 0}, Case{0, 100}, Case{-60, 100}}) {
    SaveNeed("Satiety", c.minutesAgo);
    GameManager& gm = BootKept(0.5f);
    EXPECT_FLOAT_EQ(gm.Current(StateType::Satiety), c.expected) << c.minutesAgo << " minutes ago";
    EXPECT_FLOAT_EQ(gm.Satiety(), c.expected / 100) << c.minutesAgo;
    // The next pass saves a new moment, which has to be in the store before the game that reads it
    // starts.
    game.Quit();
  }
}

TEST_F(NeedsTest, NewCalendarDayBringsTheChoresBack) {
  struct Case {
    Ticks lastReset, now;
    bool newDay;
    const char* what;
  };
  const Case cases[] = {
      {DateTime::ToTicks(2026, 3, 1, 7), DateTime::ToTicks(2026, 3, 1, 22), false, "same day"},
      {DateTime::ToTicks(2026, 3, 1, 22), DateTime::ToTicks(2026, 3, 2, 6), true, "next morning"},
      {DateTime::ToTicks(2026, 1, 31, 9), DateTime::ToTicks(2026, 2, 1, 9), true, "31 January to 1 February"},
      {DateTime::ToTicks(2025, 12, 31, 9), DateTime::ToTicks(2026, 1, 1, 9), true, "31 December to 1 January"},
      {DateTime::ToTicks(2026, 3, 5, 9), DateTime::ToTicks(2026, 3, 4, 9), false, "clock set back"},
  };
  for (const auto& c : cases) {
    // A game with its own clock for each case; the one in the fixture is not booted here.
    CoreGame g(c.now);
    g.PutInt("Tutorial", 0);
    g.PutString("State_Reset", need_math::FormatTicks(c.lastReset));
    // All three chores are saved as done, so a true value below can come only from a new day.
    for (const char* k : {"Sick", "Pee", "Hand"}) g.PutInt(k, 0);
    GameManager& gm = g.Boot([](GameManager& m) { CoreGame::SmallData(m); });
    EXPECT_EQ(gm.IsSick(), c.newDay) << c.what;
    EXPECT_EQ(gm.IsPee(), c.newDay) << c.what;
    EXPECT_EQ(gm.IsHand(), c.newDay) << c.what;
    // On a day that continues, the old stamp stays, even when it lies ahead of a clock that was
    // set back.
    EXPECT_EQ(g.String("State_Reset"), need_math::FormatTicks(c.newDay ? c.now : c.lastReset)) << c.what;
    EXPECT_TRUE(g.Logged(LogLevel::Error, c.newDay ? "New Day" : "Continue Day")) << c.what;
    // Expected in the last case alone, where the stamp is later than the clock.
    EXPECT_EQ(g.Logged(LogLevel::Warning, "before the last new day"), c.lastReset > c.now) << c.what;
  }
}

// The chores and the day stamp have to be saved together. If the stamp alone reached the disk, the
// next start would see the same day and leave the chores at 0.
TEST_F(NeedsTest, NewDayFlagsReachTheDiskWithTheResetStamp) {
  game.PutInt("Tutorial", 0);
  game.PutString("State_Reset", need_math::FormatTicks(DateTime::ToTicks(2026, 2, 27, 9)));
  for (const char* k : {"Sick", "Pee", "Hand"}) game.PutInt(k, 0);
  for (const char* n : {"Feeling", "Satiety", "Dirty", "Alertness"}) SaveNeed(n, 10);
  // Puts the old day on the disk, which is the state LoseUnsaved would otherwise fall back to.
  game.store.Save();
  BootKept();
  game.Quit();
  // Killed before anything else was written: the new day must not be lost half-way.
  game.store.LoseUnsaved();
  // Booted on what had really been saved. The chores are back whether the first start saved the
  // new day in full or not at all.
  GameManager& gm = BootKept();
  EXPECT_TRUE(gm.IsSick() && gm.IsPee() && gm.IsHand());
}

TEST_F(NeedsTest, SameDayRestartKeepsChoresDone) {
  GameManager& gm = BootKept();
  gm.SetIsSick(false);
  gm.SetIsPee(false);
  EXPECT_EQ(game.Int("Sick"), 0);
  game.Quit();
  // Time passes but the date must not change, or the chores would rightly come back.
  game.AdvanceMinutes(120);
  GameManager& again = BootKept();
  EXPECT_FALSE(again.IsSick());
  EXPECT_FALSE(again.IsPee());
  // Never marked as done, so it is still open: the restart changes no chore in either direction.
  EXPECT_TRUE(again.IsHand());
}

TEST_F(NeedsTest, AdditionClampsSavesAndEarnsExperienceFromTheRequest) {
  struct Case {
    StateType type;
    float start, count, expected, exp;
    const char* what;
  };
  // Experience follows the amount asked for, not the points gained: satiety 95 + 20 stops at 100,
  // a gain of 5, but pays 20 * 1.5 = 30. The rate is 1.5 for satiety, 1 for dirty and 0.5 for the
  // other two.
  const Case cases[] = {
      {StateType::Satiety, 95, 20, 100, 30, "topping up earns the full amount"},
      {StateType::Satiety, 50, -70, 0, 0, "taking away earns nothing"},
      {StateType::Dirty, 10, 10, 20, 10, "cleanliness earns one for one"},
      {StateType::Feeling, 10, 10, 20, 5, "feeling earns half"},
      {StateType::Alertness, 10, 10, 20, 5, "alertness earns half"},
  };
  for (const auto& c : cases) {
    // The running game has to end before its store is emptied. On the first pass nothing has been
    // booted yet.
    game.Quit();
    game.store.DeleteAll();  // a fresh store, saved and unsaved
    game.store.Save();
    GameManager& gm = BootKept();
    // Done before the listeners are set, so the experience and the change from this step are not
    // recorded.
    gm.Addition(c.type, c.start - gm.Current(c.type));  // bring the need to its start value
    std::vector<float> earned;
    gm.SetProfileEvent([&](float e) { earned.push_back(e); });
    Listener l;
    gm.SetHomeEvent(c.type, l.fn());
    // Registering calls the listener at once with a refresh; dropping that call leaves the one
    // from the addition.
    l.calls.clear();
    // Compared as a difference, since the start and the step above save too.
    int saves = game.store.SaveCount();

    gm.Addition(c.type, c.count);
    EXPECT_NEAR(gm.Current(c.type), c.expected, 1e-4) << c.what;
    if (c.exp > 0) {
      EXPECT_THAT(earned, ::testing::ElementsAre(c.exp)) << c.what;
    } else {
      EXPECT_TRUE(earned.empty()) << c.what;
    }
    // Has to be an assert, because the next lines read the first call.
    ASSERT_EQ(l.calls.size(), 1u) << c.what;
    EXPECT_NEAR(l.calls[0].first, c.expected / 100, 1e-6) << c.what;
    EXPECT_FALSE(l.calls[0].second) << c.what;
    EXPECT_EQ(game.store.SaveCount() - saves, 1) << c.what;

    // The saved moment gives the same value at the next start.
    std::string saved = game.String(NeedsModel::SavedKey(c.type));
    EXPECT_EQ(saved, need_math::FormatTicks(gm.GetState(c.type).timeSave)) << c.what;
    // Works the value out again from the saved text, as the next start will, so the moment in the
    // store and the number in memory have to agree.
    EXPECT_NEAR(need_math::ValueAt(*need_math::ParseTicks(saved), game.clock.Now(), 0.5f), c.expected, 1e-3) << c.what;
  }
}

TEST_F(NeedsTest, AdditionOfNothingDoesNothing) {
  GameManager& gm = BootKept();
  Listener l;
  gm.SetHomeEvent(StateType::Satiety, l.fn());
  // Forgets the refresh made by registering, so that an empty list means the addition sent
  // nothing.
  l.calls.clear();
  bool earned = false;
  gm.SetProfileEvent([&](float) { earned = true; });
  int saves = game.store.SaveCount();
  gm.Addition(StateType::Satiety, 0);
  EXPECT_TRUE(l.calls.empty());
  EXPECT_FALSE(earned);
  // An addition of 0 does not even write to the disk.
  EXPECT_EQ(game.store.SaveCount(), saves);
}

// Experience has one receiver at a time. With a profile listener set, it is handed over and the
// level stays untouched; without one, the game applies it itself.
TEST_F(NeedsTest, ExperienceGoesToTheProfileOrElseStraightToTheLevel) {
  GameManager& gm = BootKept();
  float heard = 0;
  gm.SetProfileEvent([&](float e) { heard += e; });
  gm.Addition(StateType::Satiety, 10);
  // 10 points of satiety at 1.5 each.
  EXPECT_FLOAT_EQ(heard, 15);
  EXPECT_FLOAT_EQ(GameUtils::Exp(), 0) << "the profile panel applies the rule itself";

  gm.ClearHomeEvent();  // also drops the experience listener
  gm.Addition(StateType::Satiety, 10);
  EXPECT_FLOAT_EQ(heard, 15);
  // The second 15 went straight to the level, while the total heard above did not move.
  EXPECT_FLOAT_EQ(GameUtils::Exp(), 15);
}

TEST_F(NeedsTest, ListenersHearDecayOnlyWhenTheShownNumberChanges) {
  // At one point a minute, a need reads 100 - minutes; the clock sets the value exactly.
  struct Case {
    double from, to;
    bool heard;
  };
  // The shown number is rounded with ties to even. 50.5 and 49.6 both show 50, so nothing is
  // heard, while 47.5 shows 48 and 47.4 shows 47. The last case runs past empty: 1 becomes 0, not
  // -5.
  const Case cases[] = {{49.6, 49.4, true},  {48.6, 48.5, true},  {49.4, 49.3, false}, {50.5, 49.6, false},
                        {46.5, 46.4, false}, {47.5, 47.4, true},  {1.0, -5.0, true}};
  for (const auto& c : cases) {
    game.Quit();
    game.store.DeleteAll();  // a fresh store, saved and unsaved
    game.store.Save();
    game.PutInt("Tutorial", 0);
    // To read 49.6 now, the need must have been full 50.4 minutes ago.
    SaveNeed("Dirty", 100 - c.from);
    GameManager& gm = game.Boot([](GameManager& m) { CoreGame::SmallData(m, 1.0f); });
    Listener l;
    gm.SetHomeEvent(StateType::Dirty, l.fn());
    // The refresh from registering would otherwise count as a change.
    l.calls.clear();
    // Moves on by the difference in minutes, which is also the difference in points at this rate.
    game.clock.Set(game.clock.Now() + std::llround((c.from - c.to) * double(engine::kTicksPerMinute)));
    game.Frame();
    EXPECT_EQ(l.calls.size(), c.heard ? 1u : 0u) << c.from << " -> " << c.to;
    if (!l.calls.empty()) {
      EXPECT_FALSE(l.calls[0].second);
    }
  }
}

// A flag stops one need from being updated but leaves its saved moment alone. The time spent
// paused is therefore put off, not forgiven.
TEST_F(NeedsTest, PauseFlagsHoldOneNeedEachWhileTheOthersFall) {
  for (const char* n : {"Feeling", "Satiety", "Dirty", "Alertness"}) SaveNeed(n, 0);
  GameManager& gm = BootKept(1.0f);
  // Holds Feeling at the 100 it had at the start, while satiety goes to 90, 80 and 70.
  GameManager::IsPlaying = true;
  for (int i = 0; i < 3; ++i) {
    game.AdvanceMinutes(10);
    game.Frame();
    EXPECT_FLOAT_EQ(gm.Current(StateType::Feeling), 100) << "frame " << i;
    EXPECT_NEAR(gm.Current(StateType::Satiety), 100 - 10 * (i + 1), 1e-3) << "frame " << i;
  }
  GameManager::IsPlaying = false;
  GameManager::IsSleeping = true;
  game.AdvanceMinutes(10);
  game.Frame();
  // 40 minutes have passed since the saved moment, 30 of them with the flag set, and all 40 are
  // taken off at once.
  EXPECT_NEAR(gm.Current(StateType::Feeling), 60, 1e-3) << "the whole paused time counts once the flag clears";
  // Read after the flag was set, so the next frame is compared with the value being held.
  float alert = gm.Current(StateType::Alertness);
  game.AdvanceMinutes(10);
  game.Frame();
  EXPECT_FLOAT_EQ(gm.Current(StateType::Alertness), alert);
  // Dirty was never paused and has lost one point for each of the 50 minutes.
  EXPECT_NEAR(gm.Current(StateType::Dirty), 50, 1e-3);
}

TEST_F(NeedsTest, RegisteringRefreshesOutsideTheTutorialOnly) {
  GameManager& gm = BootKept();
  Listener a, b;
  // During a tutorial step the listener is stored but not called, so `a` stays silent until
  // PlayHomeEvent.
  gm.SetTutorialType(GameManager::Tutorial::Eat);
  gm.SetHomeEvent(StateType::Satiety, a.fn());
  EXPECT_TRUE(a.calls.empty());
  gm.SetTutorialType(GameManager::Tutorial::None);
  gm.SetHomeEvent(StateType::Alertness, b.fn());
  ASSERT_EQ(b.calls.size(), 1u);
  EXPECT_NEAR(b.calls[0].first, gm.Alertness(), 1e-6);
  // True marks a refresh, which repeats the present value and does not mean that the need has
  // changed.
  EXPECT_TRUE(b.calls[0].second);

  // Calls both listeners, including the one registered during the tutorial: `a` gets its first
  // call and `b` its second.
  gm.PlayHomeEvent();
  EXPECT_EQ(a.calls.size(), 1u);
  EXPECT_EQ(b.calls.size(), 2u);
  EXPECT_TRUE(a.calls.back().second);

  gm.ClearHomeEvent();
  gm.PlayHomeEvent();
  gm.Addition(StateType::Satiety, 5);
  // After the clearing, neither a refresh nor a real change reaches the old listener.
  EXPECT_EQ(a.calls.size(), 1u);
}

TEST_F(NeedsTest, ListenerMayClearTheListenersWhileBeingCalled) {
  GameManager& gm = BootKept();
  int calls = 0;
  // The listener removes itself while it is running, so the call must not depend on the stored
  // copy staying in place.
  gm.SetHomeEvent(StateType::Satiety, [&](float, bool skip) {
    ++calls;
    // The refresh made by registering has to be let through, or the listener would be gone before
    // the first change.
    if (!skip) gm.ClearHomeEvent();
  });
  gm.Addition(StateType::Satiety, 5);
  gm.Addition(StateType::Satiety, 5);
  // The second addition finds no listener left.
  EXPECT_EQ(calls, 2);  // the refresh and the first change
}

TEST_F(NeedsTest, PercentTruncates) {
  SaveNeed("Satiety", 0.01);  // 99.99 at one point a minute
  GameManager& gm = BootKept(1.0f);
  // Rounding would show 100 for a need that is no longer full.
  EXPECT_EQ(gm.Percent(StateType::Satiety), 99.0f);
}

TEST_F(NeedsTest, DamagedSavedTimeRestartsThatNeedOnly) {
  SaveNeed("Satiety", 60);
  SaveNeed("Dirty", 20);
  game.PutString("State_Feeling", "12:30 yesterday");
  // The wrong type counts as damage just as unreadable text does, so Alertness goes back to its
  // first-run value of 30.
  game.PutInt("State_Alertness", 5);  // a number, but not a saved moment
  // Stands for the rest of the progress, which one damaged need must not touch.
  game.PutInt("Coin", 777);
  GameManager& gm = BootKept(0.5f);
  EXPECT_FLOAT_EQ(gm.Current(StateType::Feeling), 0);
  EXPECT_NEAR(gm.Current(StateType::Alertness), 30, 1e-4);
  // The two good needs go on from their own moments: 60 minutes cost 30 points here, and 20
  // minutes cost dirty 10.
  EXPECT_FLOAT_EQ(gm.Current(StateType::Satiety), 70);
  EXPECT_FLOAT_EQ(gm.Current(StateType::Dirty), 90);
  EXPECT_EQ(GameUtils::Coin(), 777);
  EXPECT_TRUE(game.Logged(LogLevel::Warning, "State_Feeling"));
  // The new moment is already in the store during this start, so the next one does not meet the
  // damage again.
  EXPECT_TRUE(need_math::ParseTicks(game.String("State_Feeling")).has_value()) << "repaired at once";
}

// With no readable stamp it is unknown whether a day has passed, so the day is counted from now
// and no chore is given back.
TEST_F(NeedsTest, DamagedResetTimeStartsTheDayWithoutTouchingChores) {
  game.PutString("State_Reset", "soon");
  game.PutInt("Sick", 0);
  GameManager& gm = BootKept();
  EXPECT_FALSE(gm.IsSick());
  // Pee was never saved, so it reads as still open; that is not the work of a new day, since Sick
  // stays done.
  EXPECT_TRUE(gm.IsPee());
  EXPECT_EQ(game.String("State_Reset"), need_math::FormatTicks(game.clock.Now()));
  EXPECT_TRUE(game.Logged(LogLevel::Warning, "State_Reset"));
}

}  // namespace
