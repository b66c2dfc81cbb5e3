/*
 * Checks the bounded log, the scoped choice of the current log, and the range and seeding rules of
 * Random.
 */
#include <gtest/gtest.h>

#include "platform/base/log.h"
#include "platform/base/random.h"

using namespace engine;

TEST(Log, RingKeepsTheLastEntriesAndCanBeSilenced) {
  // With room for 3, writing 0 to 4 pushes out 0 and 1 and leaves 2, 3 and 4.
  Log log(3);
  for (int i = 0; i < 5; ++i) log.Write(LogLevel::Warning, std::to_string(i));
  ASSERT_EQ(log.Entries().size(), 3u);
  EXPECT_EQ(log.Entries().front().message, "2");
  log.SetEnabled(false);
  log.Write(LogLevel::Error, "hidden");
  EXPECT_EQ(log.Entries().back().message, "4");
}

TEST(Random, IntegerRangeExcludesTheTopRealRangeIncludesIt) {
  Random r(1);
  bool sawLow = false, sawTop = false;
  for (int i = 0; i < 2000; ++i) {
    int v = r.RangeInt(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
    sawLow |= v == 0;
    // 2 is the highest value allowed, so seeing both it and 0 shows that the range is not cut
    // short at either end.
    sawTop |= v == 2;
  }
  EXPECT_TRUE(sawLow && sawTop);
  EXPECT_EQ(r.RangeInt(5, 5), 5) << "an empty range answers its start";
  for (int i = 0; i < 2000; ++i) {
    float f = r.RangeFloat(0.2f, 0.4f);
    ASSERT_GE(f, 0.2f);
    ASSERT_LE(f, 0.4f);
  }
  EXPECT_EQ(r.RangeFloat(1.0f, 1.0f), 1.0f);
}

TEST(Log, ScopedLogIsCurrentWhileItLivesAndNoneIsCurrentAfter) {
  {
    ScopedLog outer;
    {
      ScopedLog inner;
      Log::Warning("inner");
      EXPECT_EQ(inner.log().Entries().size(), 1u);
    }
    Log::Warning("outer");
    EXPECT_EQ(outer.log().Entries().back().message, "outer");
    // Still one entry: the inner message went to the inner log alone, and the outer log became
    // current again when the inner one ended.
    EXPECT_EQ(outer.log().Entries().size(), 1u);
  }
  EXPECT_FALSE(Log::HasCurrent());
#ifndef NDEBUG
  // Run only in debug builds, as NDEBUG compiles assertions out.
  EXPECT_DEATH(Log::Warning("lost"), "no log is current");
  EXPECT_DEATH(Random::Range(0, 2), "no random source");
#endif
}

TEST(Random, SameSeedSameSequence) {
  Random a(42), b(42);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(a.RangeInt(0, 1000), b.RangeInt(0, 1000));
}
