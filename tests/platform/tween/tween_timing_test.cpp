/*
 * Pins down how frame time turns into values: delays, leftover time, overshooting frames, exact
 * end values and the moment the start value is read. The table drives one tween per case and
 * compares the value after each step. The plain tests cover the default ease, vector and colour
 * values, callback order, unscaled time, and bad input such as missing accessors or broken
 * durations and frame times.
 */
#include <cctype>
#include <limits>
#include <ostream>

#include "tween_test_support.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

struct TimingCase {
  const char* name;
  float duration;
  float delay;
  std::vector<float> dts;
  std::vector<float> values;  // value after each step
  int completesOnStep;        // 1-based; 0 = still running after the last step
};

void PrintTo(const TimingCase& c, std::ostream* os) { *os << c.name; }

class TweenTiming : public TweenTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(TweenTiming, FollowsTheFrameTimesGiven) {
  const TimingCase& c = GetParam();
  bool complete = false;
  ToValue(10, c.duration).SetDelay(c.delay).OnComplete([&] { complete = true; });
  int completedAt = 0;
  for (std::size_t i = 0; i < c.dts.size(); ++i) {
    Step(c.dts[i]);
    EXPECT_NEAR(value, c.values[i], 1e-4f) << c.name << " step " << i + 1;
    if (complete && completedAt == 0) completedAt = int(i) + 1;
  }
  EXPECT_EQ(completedAt, c.completesOnStep) << c.name;
}

// In "delay leftover counts" the first frame of 0.3 uses 0.2 for the delay and plays the other
// 0.1, giving 1. The cases with 0.1 steps check that rounding in the summed time does not push
// completion to an extra frame.
INSTANTIATE_TEST_SUITE_P(
    Table, TweenTiming,
    ::testing::Values(
        TimingCase{"quarters", 1, 0, {0.25f, 0.25f, 0.25f, 0.25f}, {2.5f, 5, 7.5f, 10}, 4},
        TimingCase{"tenths", 1, 0, std::vector<float>(10, 0.1f), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 10},
        TimingCase{"thirds of 0.3", 0.3f, 0, {0.1f, 0.1f, 0.1f}, {3.3333f, 6.6667f, 10}, 3},
        TimingCase{"overshooting frame", 1, 0, {0.5f, 2.0f}, {5, 10}, 2},
        TimingCase{"delay then play", 1, 0.5f, {0.25f, 0.25f, 0.5f, 0.5f}, {0, 0, 5, 10}, 4},
        TimingCase{"delay leftover counts", 1, 0.2f, {0.3f, 0.9f}, {1, 10}, 2},
        TimingCase{"zero duration", 0, 0, {0.0f}, {10}, 1},
        TimingCase{"zero duration after delay", 0, 0.5f, {0.25f, 0.25f}, {0, 10}, 2},
        TimingCase{"paused clock", 1, 0, {0, 0, 0}, {0, 0, 0}, 0}),
    [](const auto& info) {
      std::string n = info.param.name;
      // GoogleTest allows only letters, digits and underscores in these names, so "thirds of 0.3"
      // becomes "thirds_of_0_3". The cast is needed because isalnum is undefined for negative char
      // values.
      for (char& ch : n) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return n;
    });

TEST_F(TweenTest, EndValueIsSetExactly) {
  value = 0.1f;
  ToValue(0.7f, 1);
  Step(0.3f);
  Step(0.7f);
  // Compared exactly: computing start plus the full difference could miss 0.7 by a rounding step.
  EXPECT_EQ(value, 0.7f);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
  ToValue(10, 1).SetDelay(0.5f);
  value = 4;  // another system moves the value while the tween waits
  Step(0.25f);
  value = 6;
  Step(0.25f);
  EXPECT_EQ(value, 6);
  // Halfway from 6, the value found when the delay ended, to 10; a start of 4 would give 7.
  Step(0.5f);
  EXPECT_FLOAT_EQ(value, 8);
}

TEST_F(TweenTest, EaseShapesTheValueBetweenTheEnds) {
  ToValue(10, 1).SetEase(Ease::OutQuad);
  Step(0.5f);
  EXPECT_FLOAT_EQ(value, 7.5f);
}

TEST_F(TweenTest, UnsetEaseIsOutQuad) {
  // Calls To directly because ToValue would set a linear ease.
  tweens.To([this] { return value; }, [this](float v) { value = v; }, 10.0f, 1);
  Step(0.5f);
  EXPECT_FLOAT_EQ(value, 7.5f);
}

TEST_F(TweenTest, VectorAndColourTweensMoveEveryComponent) {
  Vec2 v2{0, 10};
  Vec3 v3{1, 1, 1};
  Color c{1, 1, 1, 0};
  tweens.To([&] { return v2; }, [&](Vec2 v) { v2 = v; }, Vec2{10, 0}, 1).SetEase(Ease::Linear);
  tweens.To([&] { return v3; }, [&](Vec3 v) { v3 = v; }, Vec3{3, 5, -1}, 1).SetEase(Ease::Linear);
  tweens.To([&] { return c; }, [&](Color v) { c = v; }, Color{0, 0.5f, 1, 1}, 1).SetEase(Ease::Linear);
  Step(0.5f);
  EXPECT_EQ(v2, (Vec2{5, 5}));
  EXPECT_EQ(v3, (Vec3{2, 3, 0}));
  EXPECT_EQ(c, (Color{0.5f, 0.75f, 1, 0.5f}));
}

TEST_F(TweenTest, CallbacksRunInOrderAndCompleteOnlyOnce) {
  int updates = 0;
  Logged(ToValue(10, 0.5f).SetDelay(0.25f), "t").OnUpdate([&] { ++updates; });
  // Uses up exactly the delay, so the tween starts with no play time yet.
  Step(0.25f);
  EXPECT_THAT(events, ElementsAre("t start"));
  Step(0.25f);
  Step(0.25f);
  Step(0.25f);
  EXPECT_THAT(events, ElementsAre("t start", "t complete", "t kill"));
  EXPECT_EQ(updates, 3);  // the frame that ends the delay, then two of play
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, IgnoringTimeScaleAdvancesOnRealTimeWhenTheGameIsPaused) {
  float scaled = 0, real = 0;
  ToValue(1, 1, &scaled);
  ToValue(1, 1, &real).SetUpdate(true);
  // The first argument is scaled time and the second real time; SetUpdate(true) makes a tween
  // follow the second.
  tweens.Update(0.0f, 0.5f);
  EXPECT_EQ(scaled, 0);
  EXPECT_FLOAT_EQ(real, 0.5f);
}

TEST_F(TweenTest, ATweenCreatedBeforeTheFirstUpdateMovesOnThatUpdate) {
  TweenHandle h = ToValue(10, 1);
  EXPECT_TRUE(h.IsActive());
  EXPECT_EQ(value, 0);
  Step(0.1f);
  EXPECT_FLOAT_EQ(value, 1);
  EXPECT_FLOAT_EQ(h.Elapsed(), 0.1f);
  EXPECT_FLOAT_EQ(h.Duration(), 1);
}

TEST_F(TweenTest, MissingGetterOrSetterIsHarmless) {
  TweenHandle a = tweens.To<float>(nullptr, [this](float v) { value = v; }, 5.0f, 1);
  // With no setter there is nowhere to write, yet the tween must still run its time and end.
  TweenHandle b = tweens.To<float>([] { return 1.0f; }, nullptr, 5.0f, 1);
  Step(2);
  EXPECT_EQ(value, 5);  // no getter: it starts at the end value
  EXPECT_FALSE(a.IsActive());
  EXPECT_FALSE(b.IsActive());
}

TEST_F(TweenTest, BrokenDurationsFromDataPlayAsZero) {
  const float bad[] = {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()};
  for (float d : bad) {
    value = 0;
    // Endless loops keep the tween alive at its end value, so it has to be killed before the next
    // duration is tried.
    TweenHandle h = ToValue(10, d).SetLoops(-1);
    Step(0.1f);
    EXPECT_EQ(value, 10) << d;
    h.Kill();
  }
}

TEST_F(TweenTest, BrokenFrameTimesMoveNothing) {
  ToValue(10, 1).SetLoops(-1);
  // A single NaN or infinite frame added to the elapsed time would spoil it for good; the normal
  // step afterwards shows that it is intact.
  for (float dt : {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) Step(dt);
  EXPECT_EQ(value, 0);
  Step(0.5f);
  EXPECT_FLOAT_EQ(value, 5);
}

}  // namespace
}  // namespace engine::test
