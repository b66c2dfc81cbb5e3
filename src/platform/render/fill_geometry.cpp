#include "platform/render/fill_geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

Rect LinearFillRect(Image::FillMethod method, int origin, float amount) {
  float a = Clamp01(amount);
  if (method == Image::FillMethod::Vertical) return origin == 1 ? Rect{0, 1 - a, 1, a} : Rect{0, 0, 1, a};
  return origin == 1 ? Rect{1 - a, 0, a, 1} : Rect{0, 0, a, 1};
}

namespace {

constexpr float kCentre = 0.5f;

// Where a ray from the centre at `deg` leaves the unit square.
Vec2 EdgePoint(float deg) {
  float r = deg * kDegToRad;
  float dx = std::cos(r), dy = std::sin(r);
  float t = kCentre / std::max(std::fabs(dx), std::fabs(dy));
  return {kCentre + dx * t, kCentre + dy * t};
}

float StartAngle(int origin) {
  switch (origin) {
    case 1: return 0;     // right
    case 2: return 90;    // top
    case 3: return 180;   // left
    default: return 270;  // bottom
  }
}

}  // namespace

std::vector<Vec2> RadialFillFan(int origin, float amount, bool clockwise) {
  float sweep = Clamp01(amount) * 360.0f;
  if (sweep <= 0) return {};
  float dir = clockwise ? -1.0f : 1.0f;  // y is up, so clockwise turns towards smaller angles
  float start = StartAngle(origin);

  std::vector<Vec2> fan{{kCentre, kCentre}, EdgePoint(start)};
  // Corners sit at 45 + 90k degrees; every corner the sweep passes is a vertex of the fan.
  float travelled = 0;
  float angle = start;
  while (true) {
    float k = clockwise ? std::ceil((angle - 45.0f) / 90.0f) - 1 : std::floor((angle - 45.0f) / 90.0f) + 1;
    float corner = 45.0f + 90.0f * k;
    float step = std::fabs(corner - angle);
    if (travelled + step >= sweep) break;
    travelled += step;
    angle = corner;
    fan.push_back(EdgePoint(angle));
  }
  fan.push_back(EdgePoint(start + dir * sweep));
  return fan;
}

float PolygonArea(const std::vector<Vec2>& p) {
  float twice = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Vec2& a = p[i];
    const Vec2& b = p[(i + 1) % p.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::fabs(twice) * 0.5f;
}

}  // namespace engine
