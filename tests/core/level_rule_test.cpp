/*
 * Checks that ApplyLevelRule adds experience to the bar, pays the reward of the level reached once
 * the current threshold is met, and climbs at most one level per call.
 */
#include "core/level_rule.h"

#include <gtest/gtest.h>

namespace {

TEST(LevelRule, GainsAtMostOneLevelPerCall) {
  // Each pair is a threshold and a reward. At level 0, 90 + 250 is 340; less 100 that leaves 240
  // at level 1, already past 200, yet the next climb waits for another call.
  DataLevel table{{{100, 10}, {200, 20}, {300, 30}}};
  struct Case {
    int level;
    float exp, value;
    LevelRuleResult expected;
    const char* what;
  };
  const Case cases[] = {
      {0, 90, 5, {0, 95, false, 0}, "below the threshold"},
      {0, 90, 30, {1, 20, true, 20}, "over the threshold: the reward of the level reached"},
      {0, 90, 10, {1, 0, true, 20}, "exactly the threshold"},
      {0, 90, 250, {1, 240, true, 20}, "a surplus beyond the next threshold stays"},
      {1, 240, 1, {2, 41, true, 30}, "the kept surplus levels up on the next call"},
      {2, 290, 500, {2, 300, false, 0}, "the top level caps the bar"},
      {2, 10, 1, {2, 11, false, 0}, "the top level still fills below its threshold"},
  };
  for (const auto& c : cases) {
    LevelRuleResult r = ApplyLevelRule(table, c.level, c.exp, c.value);
    EXPECT_EQ(r.level, c.expected.level) << c.what;
    EXPECT_FLOAT_EQ(r.exp, c.expected.exp) << c.what;
    EXPECT_EQ(r.levelUp, c.expected.levelUp) << c.what;
    EXPECT_EQ(r.reward, c.expected.reward) << c.what;
  }
}

TEST(LevelRule, ComparesAsFloats) {
  // 99.99 + 0.01 is 100 in single precision: the bar is full.
  DataLevel table{{{100, 0}, {200, 5}}};
  // Added in double precision, these two floats stay just under 100 and the level would be missed.
  EXPECT_TRUE(ApplyLevelRule(table, 0, 99.99f, 0.01f).levelUp);
}

}  // namespace
