// The needs and daily chores through GameManager, across starts of the game.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "core/game_utils.h"
#include "core/need_math.h"
#include "core_fixture.h"

namespace {

// The running game's need as a number 0..100, and its chores.
float Need(StateType type) { return GameState::Current().Needs().Get(type).current; }
// Looks up the current state on each call, so it follows a restart. Don't keep the reference past
// Quit, which destroys the state behind it.
DailyChores& Chores() { return GameState::Current().Chores(); }

using engine::DateTime;
using engine::LogLevel;
using engine::Ticks;

// A listener of one need that records what it hears, until it goes.
struct Listener {
  // One entry per call heard: the need as a fraction 0..1, not 0..100, and whether it is to be
  // shown at once.
  std::vector<std::pair<float, bool>> calls;
  // Declared after `calls`, so it is destroyed first. The callback holds `this`, so a Listener
  // must stay where it is once Listen has run.
  NeedsModel::ChangedEvent::Subscription subscription;
  void Listen(StateType need) {
    subscription = GameState::Current().Needs().Changed().Listen([this, need](StateType t, float v, bool shownAtOnce) {
      if (t == need) calls.emplace_back(v, shownAtOnce);
    });
  }
};

class NeedsTest : public ::testing::Test {
 protected:
  // A game past its tutorial, so nothing is wiped at start.
  GameManager& BootKept(float reduce = 0.5f) {
    game.PutInt("Tutorial", 0);
    return game.Boot([reduce](GameManager& gm) { CoreGame::SmallData(gm, reduce); });
  }
  // Saves a need as having stood at 100 `minutesAgo` before the clock.
  void SaveNeed(const char* name, double minutesAgo) {
    // A need is stored as the moment it last stood at 100, so its value follows from the time
    // passed since. Rounding to whole ticks allows fractions of a minute, and a negative
    // `minutesAgo` gives a moment in the future.
    Ticks t = game.clock.Now() - std::llround(minutesAgo * double(engine::kTicksPerMinute));
    game.PutString(std::string("State_") + name, need_math::FormatTicks(t));
  }
  CoreGame game;
};

TEST_F(NeedsTest, NewCatStartsHungryUnhappyDirtyAndHalfAsleep) {
  game.Boot();
  EXPECT_FLOAT_EQ(Need(StateType::Feeling), 0);
  EXPECT_FLOAT_EQ(Need(StateType::Satiety), 0);
  EXPECT_FLOAT_EQ(Need(StateType::Dirty), 0);
  EXPECT_NEAR(Need(StateType::Alertness), 30, 1e-4);
  for (const char* k : {"State_Feeling", "State_Satiety", "State_Dirty", "State_Alertness", "State_Reset"})
    EXPECT_TRUE(game.store.Saved().Has(game.Raw(k))) << k;
  EXPECT_TRUE(Chores().IsSick() && Chores().IsPee() && Chores().IsHand());
}

TEST_F(NeedsTest, NeedsKeepFallingWhileTheGameIsClosed) {
  struct Case {
    double minutesAgo;
    float expected;
  };
  // At half a point a minute, 60 minutes cost 30 points and leave 70. After 300 minutes the loss
  // would be 150, so the value stops at 0. A moment in the future is held at 100.
  for (const Case c : {Case{60, 70}, Case{300, 0}, Case{0, 100}, Case{-60, 100}}) {
    SaveNeed("Satiety", c.minutesAgo);
    BootKept(0.5f);
    EXPECT_FLOAT_EQ(Need(StateType::Satiety), c.expected) << c.minutesAgo << " minutes ago";
    EXPECT_FLOAT_EQ(GameState::Current().Needs().Fraction(StateType::Satiety), c.expected / 100) << c.minutesAgo;
    // Ends the game before the next case changes the store under it.
    game.Quit();
  }
}

TEST_F(NeedsTest, NewCalendarDayBringsTheChoresBack) {
  struct Case {
    Ticks lastReset, now;
    bool newDay;
    const char* what;
  };
  // The calendar date decides, not the hours passed: 07:00 to 22:00 is 15 hours but the same day,
  // while 22:00 to 06:00 is 8 hours and a new one. The month and year cases catch a comparison of
  // day numbers alone, where 31 to 1 would look like going back.
  const Case cases[] = {
      {DateTime::ToTicks(2026, 3, 1, 7), DateTime::ToTicks(2026, 3, 1, 22), false, "same day"},
      {DateTime::ToTicks(2026, 3, 1, 22), DateTime::ToTicks(2026, 3, 2, 6), true, "next morning"},
      {DateTime::ToTicks(2026, 1, 31, 9), DateTime::ToTicks(2026, 2, 1, 9), true, "31 January to 1 February"},
      {DateTime::ToTicks(2025, 12, 31, 9), DateTime::ToTicks(2026, 1, 1, 9), true, "31 December to 1 January"},
      {DateTime::ToTicks(2026, 3, 5, 9), DateTime::ToTicks(2026, 3, 4, 9), false, "clock set back"},
  };
  for (const auto& c : cases) {
    CoreGame g(c.now);
    g.PutInt("Tutorial", 0);
    g.PutString("State_Reset", need_math::FormatTicks(c.lastReset));
    // All three chores are saved as done, so one that is open after the start can only come from a
    // new day.
    for (const char* k : {"Sick", "Pee", "Hand"}) g.PutInt(k, 0);
    g.Boot([](GameManager& m) { CoreGame::SmallData(m); });
    EXPECT_EQ(Chores().IsSick(), c.newDay) << c.what;
    EXPECT_EQ(Chores().IsPee(), c.newDay) << c.what;
    EXPECT_EQ(Chores().IsHand(), c.newDay) << c.what;
    EXPECT_EQ(g.String("State_Reset"), need_math::FormatTicks(c.newDay ? c.now : c.lastReset)) << c.what;
    EXPECT_TRUE(g.Logged(LogLevel::Error, c.newDay ? "New Day" : "Continue Day")) << c.what;
    // Only the case with the clock set back has a reset later than now. It warns, grants no chores
    // and keeps the later stamp.
    EXPECT_EQ(g.Logged(LogLevel::Warning, "before the last new day"), c.lastReset > c.now) << c.what;
  }
}

TEST_F(NeedsTest, NewDayFlagsReachTheDiskWithTheResetStamp) {
  game.PutInt("Tutorial", 0);
  game.PutString("State_Reset", need_math::FormatTicks(DateTime::ToTicks(2026, 2, 27, 9)));
  for (const char* k : {"Sick", "Pee", "Hand"}) game.PutInt(k, 0);
  for (const char* n : {"Feeling", "Satiety", "Dirty", "Alertness"}) SaveNeed(n, 10);
  // Puts the old stamp and the finished chores on the disk; this is what LoseUnsaved falls back to
  // if the start commits nothing.
  game.store.Save();
  BootKept();
  game.Quit();
  // Killed before anything else was written: the new day must not be lost half-way.
  game.store.LoseUnsaved();
  // If the first start committed neither stamp nor flags, this one grants the chores again; if it
  // committed both, it reads them back. Only a stamp saved without its flags would fail, because a
  // start on the same day grants nothing.
  BootKept();
  EXPECT_TRUE(Chores().IsSick() && Chores().IsPee() && Chores().IsHand());
}

TEST_F(NeedsTest, SameDayRestartKeepsChoresDone) {
  BootKept();
  Chores().SetIsSick(false);
  Chores().SetIsPee(false);
  EXPECT_EQ(game.Int("Sick"), 0);
  game.Quit();
  // From 08:00 to 10:00, still the same calendar day.
  game.AdvanceMinutes(120);
  BootKept();
  EXPECT_FALSE(Chores().IsSick());
  EXPECT_FALSE(Chores().IsPee());
  EXPECT_TRUE(Chores().IsHand());
}

TEST_F(NeedsTest, AdditionClampsSavesAndEarnsExperienceFromTheRequest) {
  struct Case {
    StateType type;
    float start, count, expected, exp;
    const char* what;
  };
  // A point asked for earns 1.5 experience for Satiety, 1 for Dirty and 0.5 for Feeling and
  // Alertness. The first case gains only 5 points before the cap at 100, yet earns 20 * 1.5 = 30.
  const Case cases[] = {
      {StateType::Satiety, 95, 20, 100, 30, "topping up earns the full amount"},
      {StateType::Satiety, 50, -70, 0, 0, "taking away earns nothing"},
      {StateType::Dirty, 10, 10, 20, 10, "cleanliness earns one for one"},
      {StateType::Feeling, 10, 10, 20, 5, "feeling earns half"},
      {StateType::Alertness, 10, 10, 20, 5, "alertness earns half"},
  };
  for (const auto& c : cases) {
    game.Quit();
    game.store.DeleteAll();  // a fresh store, saved and unsaved
    game.store.Save();
    BootKept();
    GameState& state = GameState::Current();
    // Runs before the listeners are set, so the experience and the change from this step are not
    // recorded. The count may be negative: Alertness starts at 30 and needs -20 to reach 10.
    state.Addition(c.type, c.start - state.Needs().Get(c.type).current);  // bring the need to its start value
    std::vector<float> earned;
    state.SetExperienceListener([&](float e) { earned.push_back(e); });
    Listener l;
    l.Listen(c.type);
    int saves = game.store.SaveCount();

    state.Addition(c.type, c.count);
    EXPECT_NEAR(state.Needs().Get(c.type).current, c.expected, 1e-4) << c.what;
    if (c.exp > 0) {
      EXPECT_THAT(earned, ::testing::ElementsAre(c.exp)) << c.what;
    } else {
      EXPECT_TRUE(earned.empty()) << c.what;
    }
    ASSERT_EQ(l.calls.size(), 1u) << c.what;
    EXPECT_NEAR(l.calls[0].first, c.expected / 100, 1e-6) << c.what;
    EXPECT_FALSE(l.calls[0].second) << c.what;
    // The need, its experience and any level gained share a single save.
    EXPECT_EQ(game.store.SaveCount() - saves, 1) << c.what;

    // The saved moment gives the same value at the next start.
    std::string saved = game.String(NeedsModel::SavedKey(c.type));
    EXPECT_EQ(saved, need_math::FormatTicks(state.Needs().Get(c.type).timeSave)) << c.what;
    // At half a point a minute, a need of 20 is saved as a moment 160 minutes ago, since 80 points
    // are gone. The tolerance allows for rounding on the way to a moment and back.
    EXPECT_NEAR(need_math::ValueAt(*need_math::ParseTicks(saved), game.clock.Now(), 0.5f), c.expected, 1e-3) << c.what;
  }
}

TEST_F(NeedsTest, AdditionOfNothingDoesNothing) {
  BootKept();
  Listener l;
  l.Listen(StateType::Satiety);
  bool earned = false;
  GameState::Current().SetExperienceListener([&](float) { earned = true; });
  int saves = game.store.SaveCount();
  GameState::Current().Addition(StateType::Satiety, 0);
  EXPECT_TRUE(l.calls.empty());
  EXPECT_FALSE(earned);
  EXPECT_EQ(game.store.SaveCount(), saves);
}

TEST_F(NeedsTest, ExperienceGoesToTheProfileOrElseStraightToTheLevel) {
  BootKept();
  float heard = 0;
  GameState::Current().SetExperienceListener([&](float e) { heard += e; });
  GameState::Current().Addition(StateType::Satiety, 10);
  EXPECT_FLOAT_EQ(heard, 15);
  // While a listener is set it receives the experience in place of the saved progress, so nothing
  // is counted twice.
  EXPECT_FLOAT_EQ(GameUtils::Exp(), 0) << "the profile panel applies the rule itself";

  // An empty function removes the listener, and from then on experience goes straight to the
  // progress.
  GameState::Current().SetExperienceListener({});  // as the home does when it goes
  GameState::Current().Addition(StateType::Satiety, 10);
  EXPECT_FLOAT_EQ(heard, 15);
  EXPECT_FLOAT_EQ(GameUtils::Exp(), 15);
}

TEST_F(NeedsTest, ListenersHearDecayOnlyWhenTheShownNumberChanges) {
  // At one point a minute, a need reads 100 - minutes; the clock sets the value exactly.
  struct Case {
    double from, to;
    bool heard;
  };
  // The shown number is rounded to the nearest whole, with halves going to the even one. So 48.6
  // to 48.5 changes 49 to 48 and is heard, while 50.5 to 49.6 shows 50 both times and is not. The
  // last case runs past empty: 1 becomes 0, not -5.
  const Case cases[] = {{49.6, 49.4, true},  {48.6, 48.5, true},  {49.4, 49.3, false}, {50.5, 49.6, false},
                        {46.5, 46.4, false}, {47.5, 47.4, true},  {1.0, -5.0, true}};
  for (const auto& c : cases) {
    game.Quit();
    game.store.DeleteAll();  // a fresh store, saved and unsaved
    game.store.Save();
    game.PutInt("Tutorial", 0);
    SaveNeed("Dirty", 100 - c.from);
    game.Boot([](GameManager& m) { CoreGame::SmallData(m, 1.0f); });
    Listener l;
    l.Listen(StateType::Dirty);
    // Moves the clock by one minute per point to lose; 49.6 to 49.4 takes 0.2 minutes, or 12
    // seconds.
    game.clock.Set(game.clock.Now() + std::llround((c.from - c.to) * double(engine::kTicksPerMinute)));
    game.Frame();
    EXPECT_EQ(l.calls.size(), c.heard ? 1u : 0u) << c.from << " -> " << c.to;
    if (!l.calls.empty()) {
      EXPECT_FALSE(l.calls[0].second);
    }
  }
}

TEST_F(NeedsTest, PauseFlagsHoldOneNeedEachWhileTheOthersFall) {
  for (const char* n : {"Feeling", "Satiety", "Dirty", "Alertness"}) SaveNeed(n, 0);
  BootKept(1.0f);
  // Set after the start, because starting a game clears the run flags.
  GameManager::IsPlaying = true;
  for (int i = 0; i < 3; ++i) {
    game.AdvanceMinutes(10);
    game.Frame();
    EXPECT_FLOAT_EQ(Need(StateType::Feeling), 100) << "frame " << i;
    EXPECT_NEAR(Need(StateType::Satiety), 100 - 10 * (i + 1), 1e-3) << "frame " << i;
  }
  GameManager::IsPlaying = false;
  GameManager::IsSleeping = true;
  game.AdvanceMinutes(10);
  game.Frame();
  // Feeling was held for 30 minutes and then ran free for 10. The pause only puts off the loss, so
  // 40 points go at once and leave 60.
  EXPECT_NEAR(Need(StateType::Feeling), 60, 1e-3) << "the whole paused time counts once the flag clears";
  // Sleeping was already set for the last step, so Alertness has been held since the third frame
  // of the loop.
  float alert = Need(StateType::Alertness);
  game.AdvanceMinutes(10);
  game.Frame();
  EXPECT_FLOAT_EQ(Need(StateType::Alertness), alert);
  EXPECT_NEAR(Need(StateType::Dirty), 50, 1e-3);
}

TEST_F(NeedsTest, ARefreshTellsEveryListenerEachNeedToShowAtOnce) {
  BootKept();
  NeedsModel& needs = GameState::Current().Needs();
  Listener a, b;
  a.Listen(StateType::Satiety);
  b.Listen(StateType::Alertness);
  EXPECT_TRUE(a.calls.empty()) << "listening alone tells nothing";

  needs.Refresh();
  ASSERT_EQ(a.calls.size(), 1u);
  ASSERT_EQ(b.calls.size(), 1u);
  EXPECT_NEAR(b.calls[0].first, needs.Fraction(StateType::Alertness), 1e-6);
  EXPECT_TRUE(a.calls[0].second && b.calls[0].second);

  a.subscription.Reset();
  needs.Refresh();
  // The subscription of `b` is told of this change too, but its filter drops it because the need
  // is Satiety; its count of 2 comes from the two refreshes.
  GameState::Current().Addition(StateType::Satiety, 5);
  EXPECT_EQ(a.calls.size(), 1u);
  EXPECT_EQ(b.calls.size(), 2u);
}

TEST_F(NeedsTest, AListenerMayStopWhileBeingCalled) {
  BootKept();
  int calls = 0;
  NeedsModel::ChangedEvent::Subscription listening;
  // The callback ends its own subscription in the middle of the event's round of calls, so the
  // event has to cope with a listener leaving while it is being called.
  listening = GameState::Current().Needs().Changed().Listen([&](StateType, float, bool) {
    ++calls;
    listening.Reset();
  });
  GameState::Current().Addition(StateType::Satiety, 5);
  GameState::Current().Addition(StateType::Satiety, 5);
  EXPECT_EQ(calls, 1);
}

TEST_F(NeedsTest, PercentTruncates) {
  SaveNeed("Satiety", 0.01);  // 99.99 at one point a minute
  BootKept(1.0f);
  // Rounding would show 100 here; cutting off the fraction shows 100 only when the need is truly
  // full.
  EXPECT_EQ(GameState::Current().Needs().Percent(StateType::Satiety), 99.0f);
}

TEST_F(NeedsTest, DamagedSavedTimeRestartsThatNeedOnly) {
  SaveNeed("Satiety", 60);
  SaveNeed("Dirty", 20);
  game.PutString("State_Feeling", "12:30 yesterday");
  game.PutInt("State_Alertness", 5);  // a number, but not a saved moment
  game.PutInt("Coin", 777);
  BootKept(0.5f);
  // Feeling and Alertness have unreadable moments and go back to a new cat's values, 0 and 30.
  // Satiety and Dirty still count from their own times: 60 minutes cost 30 points and 20 minutes
  // cost 10.
  EXPECT_FLOAT_EQ(Need(StateType::Feeling), 0);
  EXPECT_NEAR(Need(StateType::Alertness), 30, 1e-4);
  EXPECT_FLOAT_EQ(Need(StateType::Satiety), 70);
  EXPECT_FLOAT_EQ(Need(StateType::Dirty), 90);
  EXPECT_EQ(GameUtils::Coin(), 777);
  EXPECT_TRUE(game.Logged(LogLevel::Warning, "State_Feeling"));
  EXPECT_TRUE(need_math::ParseTicks(game.String("State_Feeling")).has_value()) << "repaired at once";
}

TEST_F(NeedsTest, DamagedResetTimeStartsTheDayWithoutTouchingChores) {
  game.PutString("State_Reset", "soon");
  game.PutInt("Sick", 0);
  BootKept();
  // With no readable last reset, the start cannot tell whether a day has passed, so it grants
  // nothing: Sick stays done. Pee was never saved and reads as open by default.
  EXPECT_FALSE(Chores().IsSick());
  EXPECT_TRUE(Chores().IsPee());
  EXPECT_EQ(game.String("State_Reset"), need_math::FormatTicks(game.clock.Now()));
  EXPECT_TRUE(game.Logged(LogLevel::Warning, "State_Reset"));
}

}  // namespace
