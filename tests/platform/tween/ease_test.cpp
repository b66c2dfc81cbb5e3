/*
 * Checks the easing curves as plain functions from progress to value. A parameterized test holds
 * each listed curve to the same contract: exact ends, a known midpoint, and clamping outside 0..1.
 * Separate tests sample the curves whose shape those points cannot show: the join of InOutQuad,
 * the overshoot of OutBack and the flicks of OutFlash.
 */
#include "platform/tween/ease.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace engine {
namespace {

struct EaseCase {
  Ease ease;
  float atHalf;
};

// GoogleTest finds this by argument type and prints the ease's number in failures instead of raw
// bytes.
void PrintTo(const EaseCase& c, std::ostream* os) { *os << "ease " << int(c.ease); }

class EaseCurve : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseCurve, StartsAtZeroEndsAtOneAndHitsItsMidpoint) {
  const EaseCase& c = GetParam();
  EXPECT_EQ(EaseValue(c.ease, 0.0f), 0.0f);
  EXPECT_EQ(EaseValue(c.ease, 1.0f), 1.0f);
  EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.atHalf, 1e-5f);
  // Out of range progress is held at the ends rather than extrapolated.
  EXPECT_EQ(EaseValue(c.ease, -0.5f), 0.0f);
  EXPECT_EQ(EaseValue(c.ease, 1.5f), 1.0f);
}

// The midpoints follow from the formulas: InSine gives 1 - cos(45°) = 0.2928932, and OutBack is
// already past 1 halfway.
INSTANTIATE_TEST_SUITE_P(All, EaseCurve,
                         ::testing::Values(EaseCase{Ease::Linear, 0.5f}, EaseCase{Ease::InSine, 0.2928932f},
                                           EaseCase{Ease::OutSine, 0.7071068f}, EaseCase{Ease::InOutSine, 0.5f},
                                           EaseCase{Ease::InQuad, 0.25f}, EaseCase{Ease::OutQuad, 0.75f},
                                           EaseCase{Ease::InOutQuad, 0.5f}, EaseCase{Ease::OutBack, 1.0876975f},
                                           EaseCase{Ease::OutFlash, 0.9f}));

TEST(Ease, InOutQuadIsContinuousAtItsJoin) {
  EXPECT_NEAR(EaseValue(Ease::InOutQuad, 0.4999f), EaseValue(Ease::InOutQuad, 0.5001f), 1e-3f);
  // First half 2t², so 2 · 0.0625 = 0.125; the second half mirrors it, 1 - 0.125 = 0.875.
  EXPECT_NEAR(EaseValue(Ease::InOutQuad, 0.25f), 0.125f, 1e-6f);
  EXPECT_NEAR(EaseValue(Ease::InOutQuad, 0.75f), 0.875f, 1e-6f);
}

TEST(Ease, OutBackOvershootsThenSettles) {
  float peak = 0;
  for (int i = 1; i < 100; ++i) peak = std::max(peak, EaseValue(Ease::OutBack, i / 100.0f));
  EXPECT_GT(peak, 1.09f);
  EXPECT_LT(peak, 1.11f);
  EXPECT_LT(EaseValue(Ease::OutBack, 0.1f), EaseValue(Ease::OutBack, 0.2f));
}

TEST(Ease, OutFlashFlicksPastTheEndThenFallsShortAndSettles) {
  float peak = 0;
  float dip = 2;
  // Starts at 0.25 because the climb from 0 would otherwise count as the dip.
  for (int i = 25; i < 100; ++i) {
    peak = std::max(peak, EaseValue(Ease::OutFlash, i / 100.0f));
    dip = std::min(dip, EaseValue(Ease::OutFlash, i / 100.0f));
  }
  EXPECT_GT(peak, 1.08f);
  EXPECT_LT(peak, 1.10f);
  EXPECT_GT(dip, 0.85f);
  EXPECT_LT(dip, 0.87f);
  // It leaves the start as fast as OutQuad, and is at rest near the end.
  EXPECT_NEAR(EaseValue(Ease::OutFlash, 0.001f), EaseValue(Ease::OutQuad, 0.001f), 1e-4f);
  EXPECT_NEAR(EaseValue(Ease::OutFlash, 0.95f), 1.0f, 2e-3f);
}

}  // namespace
}  // namespace engine
