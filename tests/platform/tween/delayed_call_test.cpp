/*
 * Tests calls that run once after a delay, counted in game time or in real time. Each test
 * registers a callback that counts its calls and then moves the clock by hand, so nothing depends
 * on real waiting. The table covers both clocks at normal, slowed and stopped speed, and the
 * single tests cover a zero delay, killing and pausing.
 */
#include <ostream>

#include "tween_test_support.h"

namespace engine::test {
namespace {

struct DelayedCase {
  const char* name;
  bool ignoreTimeScale;
  float timeScale;
  int firesOnFrame;  // 1-based over six frames of 0.5 s real time; 0 = never
};

// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const DelayedCase& c, std::ostream* os) { *os << c.name; }

class DelayedCallTiming : public TweenTest, public ::testing::WithParamInterface<DelayedCase> {};

TEST_P(DelayedCallTiming, WaitsOnTheRightClock) {
  const DelayedCase& c = GetParam();
  int calls = 0, firedAt = 0;
  tweens.DelayedCall(2, [&] { ++calls; }, c.ignoreTimeScale);
  for (int frame = 1; frame <= 6; ++frame) {
    // The first step is game time, the second real time. At half speed six frames add up to 1.5 s
    // of game time, short of the 2 s delay, while real time reaches 2 s on frame 4.
    tweens.Update(0.5f * c.timeScale, 0.5f);
    // Keeps the first frame only; a repeated call would show in the count instead.
    if (calls && !firedAt) firedAt = frame;
  }
  EXPECT_EQ(firedAt, c.firesOnFrame) << c.name;
  EXPECT_LE(calls, 1);
}

INSTANTIATE_TEST_SUITE_P(Table, DelayedCallTiming,
                         ::testing::Values(DelayedCase{"game_time", false, 1, 4},
                                           DelayedCase{"game_time_paused", false, 0, 0},
                                           DelayedCase{"real_time_paused", true, 0, 4},
                                           DelayedCase{"game_time_slow", false, 0.5f, 0},
                                           DelayedCase{"real_time_slow", true, 0.5f, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, ZeroDelayCallsOnTheFirstUpdateEvenWhenPaused) {
  int calls = 0;
  tweens.DelayedCall(0, [&] { ++calls; });
  // Even with no delay the callback doesn't run inside DelayedCall() itself, but waits for an
  // update.
  EXPECT_EQ(calls, 0);
  tweens.Update(0, 0);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, AKilledDelayedCallNeverCalls) {
  int calls = 0;
  TweenHandle h = tweens.DelayedCall(1, [&] { ++calls; });
  Step(0.5f);
  h.Kill();
  Step(1);
  EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, ADelayedCallCanBePausedAndItsProgressRead) {
  int calls = 0;
  TweenHandle h = tweens.DelayedCall(1, [&] { ++calls; });
  Step(0.25f);
  h.Pause();
  Step(1);
  // The second spent paused isn't counted, so after Play() the remaining 0.75 completes the delay
  // of 1.
  EXPECT_FLOAT_EQ(h.Elapsed(), 0.25f);
  h.Play();
  Step(0.75f);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine::test
