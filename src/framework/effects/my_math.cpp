/*
 * Draws a weighted random index and rotates a 2D vector, both without any state.
 */
#include "framework/effects/my_math.h"

#include <cmath>

#include "platform/base/random.h"

int MyMath::Random(const std::vector<int>& percents) {
  if (percents.empty()) return -1;
  int sum = 0;
  for (int p : percents) sum += p > 0 ? p : 0;
  // Nothing to draw from: RangeInt(0, 0) would be an empty range.
  if (sum <= 0) return -1;
  int r = engine::Random::Range(0, sum);
  // With {20, 0, 30} the sum is 50: r = 25 passes 20, leaving 5, passes the zero weight and stops
  // at index 2.
  for (int i = 0; i < int(percents.size()); ++i) {
    int weight = percents[i] > 0 ? percents[i] : 0;
    if (r < weight) return i;
    r -= weight;
  }
  return -1;
}

engine::Vec2 MyMath::RotateVector2(engine::Vec2 v, float degrees) {
  float r = degrees * 0.017453292f;
  float cs = std::cos(r), sn = std::sin(r);
  return {v.x * cs - v.y * sn, v.x * sn + v.y * cs};
}
