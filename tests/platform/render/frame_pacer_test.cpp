/*
 * Feeds FramePacer short scripts of frames and checks the rate it picks after each one, then runs
 * CheckedPacing over good and bad settings. The pacer carries its quiet time from one Next call to
 * the following one, so the steps of a case belong together and must run in order on the same
 * pacer.
 */
#include "platform/render/frame_pacer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60;
using C = FrameChange;

// The target is the rate asked for, where 0 or less means unset and counts as 60. The expected
// value is what Next must return for this very frame.
struct Step {
  FrameActivity frame;
  int target;
  int expected;
};

struct Case {
  const char* name;
  FramePacing pacing;
  std::vector<Step> steps;
};

// The two flags are a press and being unfocused or hidden, followed by the frame's length in
// seconds.
FrameActivity Pose(float seconds = kFrame) { return {C::Pose, false, false, seconds}; }

TEST(FramePacer, CalmsOnlyAfterAWhileOfSkeletalAnimationAndWakesAtOnce) {
  const FramePacing normal{30, 0.06f};
  // With a wait of 0.06 s, three pose frames add up to 0.05 and the fourth to 0.067, so the fourth
  // is the first at 30. After another change the count restarts at zero: 0.04 s still runs at 60,
  // although adding that frame's own 0.033 would have passed the limit.
  const Case cases[] = {
      {"pose frames calm down once the while has passed",
       normal, {{Pose(), 60, 60}, {Pose(), 60, 60}, {Pose(), 60, 60}, {Pose(), 60, 30}, {Pose(0.033f), 60, 30}}},
      {"a still screen calms down too",
       normal, {{{C::None, false, false, 0.04f}, 60, 60}, {{C::None, false, false, 0.04f}, 60, 30}}},
      {"a press brings the full rate back in the frame it arrives",
       normal, {{Pose(0.06f), 60, 30}, {{C::Pose, true, false, 0.033f}, 60, 60}, {Pose(), 60, 60}}},
      {"any other change brings it back, and the while starts again",
       normal, {{Pose(0.06f), 60, 30}, {{C::Other, false, false, 0.033f}, 60, 60}, {Pose(0.04f), 60, 60},
                {Pose(0.03f), 60, 30}}},
      {"unfocused or hidden the idle rate holds, and coming back starts at the full rate",
       normal, {{Pose(0.06f), 60, 30}, {{C::Pose, false, true, 0.066f}, 60, kIdleFrameRate}, {Pose(), 60, 60}}},
      {"a target at or below the calm rate is kept",
       normal, {{Pose(0.06f), 30, 30}, {Pose(0.06f), 24, 24}}},
      {"an unset target is 60", normal, {{Pose(), 0, 60}, {Pose(0.06f), -1, 30}}},
      {"a calm rate of 0 keeps the target", {0, 0.05f}, {{Pose(1), 60, 60}, {Pose(1), 60, 60}}},
      {"a calm-after of 0 calms in the first quiet frame", {20, 0}, {{Pose(), 60, 20}, {{C::Other, false, false, kFrame}, 60, 60}}},
  };
  for (const Case& c : cases) {
    // A new pacer for each case keeps quiet time from leaking into the next one.
    FramePacer pacer(c.pacing);
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      const Step& s = c.steps[i];
      int rate = pacer.Next(s.frame, s.target);
      EXPECT_EQ(rate, s.expected) << c.name << ", step " << i;
      // Calm needs the calm rate to be in use and to lie below the target. With a target of 30 the
      // rate is 30 as well, but nothing was slowed down, so Calm must be false.
      EXPECT_EQ(pacer.Calm(), rate == c.pacing.calmFrameRate && rate < (s.target > 0 ? s.target : 60)) << c.name << ", step " << i;
    }
  }
}

TEST(FramePacing, SettingsOutOfRangeAreReportedAndTheDefaultUsed) {
  struct Check {
    FramePacing wanted;
    FramePacing used;
    bool warned;
  };
  // Expected fallbacks are taken from this default object, so the rows below still hold if a
  // default changes.
  const FramePacing d;
  // The two fields are checked separately: a calm rate of -1 falls back to the default while the 2
  // beside it is kept. NaN and infinity are refused as well as negative times.
  const Check checks[] = {
      {d, d, false},
      {{0, 2}, {0, 2}, false},      // 0: never calmer
      {{24, 0}, {24, 0}, false},
      {{-1, 2}, {d.calmFrameRate, 2}, true},
      {{2, 2}, {d.calmFrameRate, 2}, true},   // a first touch would wait half a second
      {{30, -1}, {30, d.calmAfter}, true},
      {{30, std::nanf("")}, {30, d.calmAfter}, true},
      {{30, INFINITY}, {30, d.calmAfter}, true},
  };
  for (const Check& c : checks) {
    std::string warning;
    FramePacing used = CheckedPacing(c.wanted, &warning);
    EXPECT_EQ(used.calmFrameRate, c.used.calmFrameRate) << c.wanted.calmFrameRate << " " << c.wanted.calmAfter;
    EXPECT_EQ(used.calmAfter, c.used.calmAfter) << c.wanted.calmFrameRate << " " << c.wanted.calmAfter;
    EXPECT_EQ(!warning.empty(), c.warned) << warning;
  }
  EXPECT_EQ(d.calmFrameRate, 30);
}

}  // namespace
}  // namespace engine
