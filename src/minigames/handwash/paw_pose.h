#pragma once
// How a dragged paw stands: it turns so that its length points at the finger, within the tilt
// its side allows, and follows the finger's height within the range the sink leaves it.
#include "platform/base/math.h"

namespace Handwash::paw_pose {

struct Tilt {
  float min;
  float max;
};
// The left paw leans in towards the tap more than out, the right one the other way round.
inline constexpr Tilt kLeftTilt{-30, 5};
inline constexpr Tilt kRightTilt{-5, 30};

// Degrees about the view axis: the direction from the paw to the finger, less a quarter turn
// (a paw at rest points up its own length), limited to the side's tilt.
float Angle(engine::Vec2 paw, engine::Vec2 finger, bool isLeft);
// The paw's height under a finger that took it `deltaY` above its own point.
float Height(float fingerY, float deltaY, float minY, float maxY);

}  // namespace Handwash::paw_pose
