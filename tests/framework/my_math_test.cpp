/*
 * Checks the weighted choice of MyMath over many draws and its 2D rotation against known results,
 * the latter within 1e-4 to allow for float rounding.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/effects/my_math.h"
#include "platform/engine/engine.h"

TEST(MyMath, WeightedChoiceNeverPicksAZeroWeightAndFollowsTheWeights) {
  engine::Engine eng;
  int picks[3] = {0, 0, 0};
  for (int i = 0; i < 4000; ++i) {
    int r = MyMath::Random({10, 0, 30});
    ASSERT_GE(r, 0);
    ASSERT_LE(r, 2);
    ++picks[r];
  }
  EXPECT_EQ(picks[1], 0);
  // Three times as likely: a quarter of the draws go to the first, give or take.
  EXPECT_GT(picks[0], 800);
  // The first weight is 10 of 40, so about 1000 of the 4000 draws are expected; 200 either way is
  // over seven standard deviations.
  EXPECT_LT(picks[0], 1200);
}

TEST(MyMath, WeightedChoiceOfNothingIsMinusOne) {
  engine::Engine eng;
  EXPECT_EQ(MyMath::Random({}), -1);
  EXPECT_EQ(MyMath::Random({0, 0}), -1);
  EXPECT_EQ(MyMath::Random({0, 7}), 1);
}

TEST(MyMath, RotationIsCounterClockwise) {
  struct Case {
    engine::Vec2 v;
    float degrees;
    engine::Vec2 expected;
  };
  // For example, (0, 2) turned by 45 degrees becomes (-2 sin 45, 2 cos 45), about (-1.414, 1.414).
  for (const Case& c : {Case{{1, 0}, 90, {0, 1}}, Case{{1, 0}, -90, {0, -1}}, Case{{2, 1}, 180, {-2, -1}},
                        Case{{0, 2}, 45, {-std::sqrt(2.0f), std::sqrt(2.0f)}}, Case{{3, 4}, 360, {3, 4}}}) {
    engine::Vec2 r = MyMath::RotateVector2(c.v, c.degrees);
    EXPECT_NEAR(r.x, c.expected.x, 1e-4f) << c.degrees;
    EXPECT_NEAR(r.y, c.expected.y, 1e-4f) << c.degrees;
  }
}
