#include "minigames/handwash/paw_pose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Handwash::paw_pose {

float Angle(engine::Vec2 paw, engine::Vec2 finger, bool isLeft) {
  engine::Vec2 d = finger - paw;
  float degrees = std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float> - 90.0f;
  Tilt tilt = isLeft ? kLeftTilt : kRightTilt;
  return std::clamp(degrees, tilt.min, tilt.max);
}

float Height(float fingerY, float deltaY, float minY, float maxY) {
  // A range written upside down in the editor still keeps the paw inside it.
  if (minY > maxY) std::swap(minY, maxY);
  return std::clamp(fingerY - deltaY, minY, maxY);
}

}  // namespace Handwash::paw_pose
