/*
 * Covers looping tweens: restart and yoyo passes, a loop count of zero and endless loops. A table
 * of cases gives frame times, the value expected after each frame and the step that completes.
 * Separate tests check how yoyo treats the ease and how endless tweens complete, including those
 * of zero duration.
 */
#include <ostream>

#include "tween_test_support.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

struct LoopCase {
  const char* name;
  int loops;
  LoopType type;
  std::vector<float> dts;
  std::vector<float> values;
  int completesOnStep;  // 0 = still running
};

void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }

class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, PlaysEachPassFromItsStart) {
  const LoopCase& c = GetParam();
  int completes = 0;
  int completedAt = 0;
  ToValue(10, 1).SetLoops(c.loops, c.type).OnComplete([&] { ++completes; });
  for (std::size_t i = 0; i < c.dts.size(); ++i) {
    Step(c.dts[i]);
    EXPECT_NEAR(value, c.values[i], 1e-4f) << c.name << " step " << i + 1;
    // Keeps the first completing step as a 1-based number, so 0 can mean that it never completed.
    if (completes && !completedAt) completedAt = int(i) + 1;
  }
  EXPECT_EQ(completedAt, c.completesOnStep) << c.name;
  EXPECT_LE(completes, 1);
}

const std::vector<float> kHalves(6, 0.5f);

// A frame that ends exactly on a pass boundary shows the start of the next restart pass, hence 0
// after the second half; the last pass rests at 10. A single frame of 2.5 crosses two boundaries
// and lands halfway through the third pass.
INSTANTIATE_TEST_SUITE_P(
    Table, TweenLoops,
    ::testing::Values(
        LoopCase{"restart_twice", 2, LoopType::Restart, {0.5f, 0.5f, 0.5f, 0.5f}, {5, 0, 5, 10}, 4},
        LoopCase{"yoyo_twice_ends_home", 2, LoopType::Yoyo, {0.5f, 0.5f, 0.5f, 0.5f}, {5, 10, 5, 0}, 4},
        LoopCase{"yoyo_three_ends_away", 3, LoopType::Yoyo, kHalves, {5, 10, 5, 0, 5, 10}, 6},
        LoopCase{"one_frame_spans_loops", 3, LoopType::Restart, {2.5f, 0.5f}, {5, 10}, 2},
        LoopCase{"zero_means_once", 0, LoopType::Restart, {0.5f, 0.5f}, {5, 10}, 2},
        LoopCase{"endless_restart", -1, LoopType::Restart, kHalves, {5, 0, 5, 0, 5, 0}, 0},
        LoopCase{"endless_yoyo", -1, LoopType::Yoyo, kHalves, {5, 10, 5, 0, 5, 10}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, YoyoPlaysTheEaseBackwards) {
  ToValue(10, 1).SetEase(Ease::OutQuad).SetLoops(2, LoopType::Yoyo);
  Step(1.25f);
  // A quarter into the way back is the mirror of three quarters on the way out.
  EXPECT_FLOAT_EQ(value, 10 * EaseValue(Ease::OutQuad, 0.75f));
}

TEST_F(TweenTest, CompletingAnEndlessTweenLandsOnTheEndValueOnce) {
  TweenHandle h = Logged(ToValue(10, 1).SetLoops(-1, LoopType::Yoyo), "t");
  Step(1.5f);  // on the way back
  EXPECT_FLOAT_EQ(value, 5);
  h.Complete();
  h.Complete();
  EXPECT_EQ(value, 10);
  EXPECT_THAT(events, ElementsAre("t start", "t complete", "t kill"));
  EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, ZeroDurationEndlessLoopsHoldTheEndWithoutHanging) {
  // Passes of no length never use up the frame's time, so stepping through them one by one would
  // never finish.
  TweenHandle h = ToValue(10, 0).SetLoops(-1);
  Step(0.1f);
  Step(0.1f);
  EXPECT_EQ(value, 10);
  EXPECT_TRUE(h.IsActive());
}

}  // namespace
}  // namespace engine::test
