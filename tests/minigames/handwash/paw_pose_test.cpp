// How a dragged paw turns and how far it goes.
#include <gtest/gtest.h>

#include "minigames/handwash/paw_pose.h"

namespace {

using Handwash::paw_pose::Angle;
using Handwash::paw_pose::Height;

TEST(PawPose, TurnsItsLengthTowardsTheFingerWithinItsSide) {
  struct Case {
    engine::Vec2 finger;
    bool isLeft;
    float degrees;
  };
  const engine::Vec2 paw{1, 1};
  for (Case c : {Case{{1, 3}, true, 0}, Case{{1, 3}, false, 0},                // straight up: no turn
                 Case{{1.1f, 3}, true, -2.8624f}, Case{{0.9f, 3}, false, 2.8624f},  // a little off, within both
                 Case{{3, 3}, true, -30}, Case{{3, 3}, false, -5},             // up and right, 45 degrees
                 Case{{-1, 3}, true, 5}, Case{{-1, 3}, false, 30},             // up and left
                 Case{{1, -1}, true, -30}, Case{{1, -1}, false, -5}}) {        // under the paw
    EXPECT_NEAR(Angle(paw, c.finger, c.isLeft), c.degrees, 1e-3)
        << (c.isLeft ? "left" : "right") << " paw, finger at " << c.finger.x << "," << c.finger.y;
  }
}

TEST(PawPose, FollowsTheFingerBelowItsGripWithinTheRange) {
  EXPECT_FLOAT_EQ(Height(0.5f, 1.5f, -4, 3), -1);
  EXPECT_FLOAT_EQ(Height(-10, 1.5f, -4, 3), -4);
  EXPECT_FLOAT_EQ(Height(10, 1.5f, -4, 3), 3);
  EXPECT_FLOAT_EQ(Height(10, 1.5f, 3, -4), 3) << "a range written upside down still holds";
}

}  // namespace
