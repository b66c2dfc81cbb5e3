/*
 * Pins down the arithmetic between saved moments and the values of needs. A need is saved as the
 * moment at which it would have read 100, and ValueAt takes off the minutes since then times the
 * rate. FirstRunTimeSave and TimeSaveFor go the other way, so their results are fed back through
 * ValueAt here. The remaining tests cover rounding, the text form of ticks and the change of
 * calendar day.
 */
#include "core/need_math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::DateTime;
using engine::kTicksPerMinute;
using engine::Ticks;

const Ticks kNoon = DateTime::ToTicks(2026, 3, 1, 12);

TEST(NeedMath, ValueFallsLinearlyAndClamps) {
  struct Case {
    double minutesAgo;
    float reduce;
    float expected;
  };
  // 60 minutes at 0.5 take 30 and leave 70; 200 minutes reach 0 exactly, and 300 would give -50
  // without the clamp.
  const Case cases[] = {
      {0, 0.5f, 100}, {60, 0.5f, 70}, {200, 0.5f, 0}, {300, 0.5f, 0},  // not negative
      {-30, 0.5f, 100},                                                 // saved in the future: clock set back
      {90, 0.1f, 91},
  };
  for (const auto& c : cases) {
    Ticks saved = kNoon - Ticks(c.minutesAgo * double(kTicksPerMinute));
    EXPECT_FLOAT_EQ(need_math::ValueAt(saved, kNoon, c.reduce), c.expected) << c.minutesAgo << " min, " << c.reduce;
  }
}

TEST(NeedMath, BackDatedStartReadsTheStartValue) {
  // Rates such as one third have no exact float, hence the tolerance on the value read back.
  for (float reduce : {0.085f, 0.13f, 0.075f, 0.1f, 0.5f, 1.0f / 3.0f}) {
    for (float start : {0.0f, 30.0f}) {
      Ticks saved = need_math::FirstRunTimeSave(kNoon, reduce, start);
      EXPECT_LT(saved, kNoon);
      EXPECT_NEAR(need_math::ValueAt(saved, kNoon, reduce), start, 1e-4) << reduce << " " << start;
    }
  }
  // 70 / 0.1 * 60 s in single precision is exactly 42000 s.
  EXPECT_EQ(need_math::FirstRunTimeSave(kNoon, 0.1f, 30.0f), kNoon - 42000 * engine::kTicksPerSecond);
}

TEST(NeedMath, TimeSaveForMakesTheNeedReadItsValueNow) {
  for (float current : {0.0f, 12.5f, 50.0f, 99.9f, 100.0f}) {
    Ticks saved = need_math::TimeSaveFor(kNoon, current, 0.13f);
    // Equality is allowed because a full need is saved as the present moment. A value of 50 at
    // 0.13 a minute lies about 385 minutes back.
    EXPECT_LE(saved, kNoon);
    EXPECT_NEAR(need_math::ValueAt(saved, kNoon, 0.13f), current, 1e-3) << current;
  }
  EXPECT_EQ(need_math::TimeSaveFor(kNoon, 100.0f, 0.13f), kNoon);
}

TEST(NeedMath, RoundsTiesToEven) {
  // A tie goes to the even neighbour: 48.5 falls to 48 but 49.5 rises to 50. Rounding halves up
  // would fail on 48.5, 0.5 and 2.5.
  const std::pair<double, double> cases[] = {{48.5, 48}, {49.5, 50}, {0.5, 0}, {1.5, 2}, {2.5, 2},
                                             {49.4, 49}, {49.6, 50}, {99.5, 100}, {100, 100}, {0, 0}};
  for (auto [in, out] : cases) EXPECT_EQ(need_math::RoundHalfEven(in), out) << in;
}

TEST(NeedMath, PercentTruncatesTowardZero) {
  // The negative case separates truncation from rounding down, which would turn -0.5 into -1.
  const std::pair<float, float> cases[] = {{57.9f, 57}, {99.99f, 99}, {100, 100}, {0.4f, 0}, {-0.5f, 0}};
  for (auto [in, out] : cases) EXPECT_EQ(need_math::TruncateTowardZero(in), out) << in;
}

TEST(NeedMath, ParsesOnlyWholeNumbersOfTheCalendar) {
  EXPECT_EQ(need_math::ParseTicks("638765280000000000"), 638765280000000000);
  EXPECT_EQ(need_math::ParseTicks("+42"), 42);
  EXPECT_EQ(need_math::ParseTicks("0"), 0);
  // The twenty-digit number does not fit in 64 bits; the last one does, but lies past the end of
  // the calendar.
  for (const char* bad : {"", "+", "-1", "12a", " 12", "12 ", "1e5", "12.5", "abc", "99999999999999999999",
                          "3155378976000000000"})
    EXPECT_FALSE(need_math::ParseTicks(bad).has_value()) << '"' << bad << '"';
  EXPECT_EQ(need_math::ParseTicks(need_math::FormatTicks(kNoon)), kNoon);
}

TEST(NeedMath, NewDayComesWithAnEarlierDate) {
  struct Case {
    Ticks last, now;
    bool newDay;
    const char* what;
  };
  // The whole date is compared, not the day number or the hours passed: two minutes across
  // midnight are a new day, and 5 January to 5 February is one too. An earlier date is not.
  const Case cases[] = {
      {DateTime::ToTicks(2026, 3, 1, 8), DateTime::ToTicks(2026, 3, 1, 23, 59), false, "same day"},
      {DateTime::ToTicks(2026, 3, 1, 23, 59), DateTime::ToTicks(2026, 3, 2, 0, 1), true, "next day"},
      {DateTime::ToTicks(2026, 1, 31, 20), DateTime::ToTicks(2026, 2, 1, 7), true, "next month"},
      {DateTime::ToTicks(2025, 12, 31, 20), DateTime::ToTicks(2026, 1, 1, 7), true, "next year"},
      {DateTime::ToTicks(2026, 1, 5), DateTime::ToTicks(2026, 2, 5), true, "same day number next month"},
      {DateTime::ToTicks(2025, 3, 1), DateTime::ToTicks(2026, 3, 1), true, "same date next year"},
      {DateTime::ToTicks(2026, 3, 2, 9), DateTime::ToTicks(2026, 3, 1, 9), false, "clock set back a day"},
      {DateTime::ToTicks(2026, 3, 1, 9), DateTime::ToTicks(2026, 3, 1, 9), false, "same moment"},
  };
  for (const auto& c : cases) EXPECT_EQ(need_math::IsNewDay(c.last, c.now), c.newDay) << c.what;
}

}  // namespace
