// The rules of a run that stand without a scene, at the edges where they change.
#include <gtest/gtest.h>

#include "minigames/jumping/jumping_rules.h"

using Jumping::Item;

// The ties come in pairs: 2.5 going down to 2 and 3.5 going up to 4 together rule out rounding
// every half the same way. 14.51 is past its tie, so it goes to the nearer 15.
TEST(JumpingRules, NumbersShowRoundedHalvesToEven) {
  const std::pair<float, int> cases[] = {{2.5f, 2}, {3.5f, 4}, {29.5f, 30}, {28.5f, 28}, {0.4f, 0}, {14.51f, 15}};
  for (auto [value, shown] : cases) EXPECT_EQ(Jumping::RoundHalfEven(value), shown) << value;
}

TEST(JumpingRules, TheMarkComesFromFiftyPointsAndMoreOftenLater) {
  const Jumping::Tuning tuning;
  // Scores on both sides of each change: 49 has no mark, 50 starts at 80, 80 drops to 70 and 110
  // to 50. The thresholds are those of a default Tuning, so new marks there need new rows here.
  const std::pair<int, std::optional<int>> cases[] = {
      {0, std::nullopt}, {49, std::nullopt}, {50, 80}, {79, 80}, {80, 70}, {109, 70}, {110, 50}, {900, 50}};
  for (auto [score, above] : cases) EXPECT_EQ(Jumping::MarkThreshold(score, tuning.marks), above) << score;
}

// Zero is a multiple of both periods, yet it carries a clock and pays no coin.
TEST(JumpingRules, ClocksEverySeventhAndCoinsEveryTenthPoint) {
  for (int score : {0, 7, 14, 21}) EXPECT_TRUE(Jumping::CarriesClock(score, 7)) << score;
  for (int score : {1, 6, 8, 13}) EXPECT_FALSE(Jumping::CarriesClock(score, 7)) << score;
  for (int score : {10, 20, 30}) EXPECT_TRUE(Jumping::PaysCoin(score, 10)) << score;
  for (int score : {0, 9, 11, 25}) EXPECT_FALSE(Jumping::PaysCoin(score, 10)) << score;
}

// The step is cut to what is left: raw 0.5 loses 0.5, not 1.
TEST(JumpingRules, TheDirtStepNeverTakesCleanlinessBelowZero) {
  const std::pair<float, float> cases[] = {{0.5f, -0.5f}, {0, 0}, {1, -1}, {57, -1}};
  for (auto [raw, step] : cases) EXPECT_FLOAT_EQ(Jumping::DirtStep(raw, 1), step) << raw;
}

TEST(JumpingRules, ATapOnTheMiddleLineHasNoSide) {
  EXPECT_EQ(Jumping::TapSide(0), std::nullopt);
  EXPECT_EQ(Jumping::TapSide(-0.01f), Item::Side::Left);
  EXPECT_EQ(Jumping::TapSide(0.01f), Item::Side::Right);
}

// A start already on the named side keeps its x; one across the tower ends at 400 on that side.
TEST(JumpingRules, AFallAcrossTheTowerLandsOnItsFarSide) {
  EXPECT_FLOAT_EQ(Jumping::FallX(Item::Side::Left, 200, 200), -400);
  EXPECT_FLOAT_EQ(Jumping::FallX(Item::Side::Left, -200, 200), -200);
  EXPECT_FLOAT_EQ(Jumping::FallX(Item::Side::Right, -200, 200), 400);
  EXPECT_FLOAT_EQ(Jumping::FallX(Item::Side::Right, 200, 200), 200);
}

// 0.45 / 1.5 gives 0.3, while a ratio under 1, such as 0.8, leaves the step whole.
TEST(JumpingRules, ATallerScreenScrollsLessAJump) {
  EXPECT_FLOAT_EQ(Jumping::ScrollStep(0.45f, 0.8f), 0.45f);
  EXPECT_FLOAT_EQ(Jumping::ScrollStep(0.45f, 1.5f), 0.3f);
}
