/*
 * Checks the conversions between ticks, calendar fields and text, and that a FakeClock stepped by
 * frames stays exact. Ticks are the common form, so the other checks build their expected values
 * with ToTicks, which is itself pinned to known constants first.
 */
#include <gtest/gtest.h>

#include "platform/base/clock.h"

using namespace engine;

TEST(Clock, TicksMatchTheDateTimeEpoch) {
  // 100 ns units since 0001-01-01: well-known values of that count.
  EXPECT_EQ(DateTime::ToTicks(1, 1, 1), 0);
  // 719162 days lie between the two dates, and each has 864000000000 ticks.
  EXPECT_EQ(DateTime::ToTicks(1970, 1, 1), 621355968000000000LL);
  EXPECT_EQ(DateTime::ToTicks(2000, 1, 1), 630822816000000000LL);
}

TEST(Clock, CalendarFieldsRoundTrip) {
  struct Case {
    // Days of the week count from Sunday as 0, and days of the year from 1, so 29 February is 31 +
    // 29 = 60.
    int y, mo, d, h, mi, s, dow, doy;
  } cases[] = {
      {2024, 2, 29, 23, 59, 59, 4, 60},  // leap day, a Thursday
      {2026, 12, 31, 0, 0, 0, 4, 365},
      {2000, 3, 1, 12, 30, 15, 3, 61},
      {1, 1, 1, 0, 0, 0, 1, 1},  // a Monday
  };
  for (auto& c : cases) {
    Ticks t = DateTime::ToTicks(c.y, c.mo, c.d, c.h, c.mi, c.s);
    DateTime dt = DateTime::FromTicks(t);
    EXPECT_EQ(dt.year, c.y);
    EXPECT_EQ(dt.month, c.mo);
    EXPECT_EQ(dt.day, c.d);
    EXPECT_EQ(dt.hour, c.h);
    EXPECT_EQ(dt.minute, c.mi);
    EXPECT_EQ(dt.second, c.s);
    EXPECT_EQ(dt.dayOfWeek, c.dow) << c.y << "-" << c.mo << "-" << c.d;
    EXPECT_EQ(dt.dayOfYear, c.doy);
  }
}

TEST(Clock, ParseAcceptsOnlyRealMoments) {
  EXPECT_EQ(DateTime::Parse("2026-03-01T08:00:00"), DateTime::ToTicks(2026, 3, 1, 8));
  for (const char* bad : {"2026-02-29T00:00:00", "2026-13-01T00:00:00", "2026-03-01 08:00:00", "2026-03-01T24:00:00",
                          "2026-03-01T08:00:00Z", "tomorrow", ""})
    EXPECT_FALSE(DateTime::Parse(bad)) << bad;
  EXPECT_EQ(DateTime::Format(DateTime::ToTicks(2026, 3, 1, 8, 5, 9)), "2026-03-01T08:05:09");
}

TEST(Clock, FakeClockMovesExactlyWithFrames) {
  FakeClock c(DateTime::ToTicks(2026, 1, 1));
  // A frame is 166666.67 ticks. Dropping the fraction each time would leave the clock 2400 ticks
  // short after 3600 frames, so it has to be carried over.
  for (int i = 0; i < 60 * 60; ++i) c.AdvanceSeconds(1.0 / 60.0);
  EXPECT_EQ(c.Now(), DateTime::ToTicks(2026, 1, 1, 0, 1, 0));
}
