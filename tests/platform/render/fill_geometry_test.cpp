/*
 * Checks the shapes that a partly filled image shows, in a unit square with x to the right and y
 * up. LinearFillRect gives a rectangle and RadialFillFan gives a triangle fan around the centre.
 * Tables of cases drive both, and a fan is judged by its area, its bounds and sample points inside
 * and outside it.
 */
#include "platform/render/fill_geometry.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Method = Image::FillMethod;

// Origin 0 is the left or bottom edge and 1 the right or top edge. The expected rectangle is in
// fractions of the image.
struct LinearCase {
  Method method;
  int origin;
  float amount;
  Rect expected;
};

// GoogleTest finds this through the argument's namespace, so it must stay in the same one as
// LinearCase. A failing case is then named in words and not as raw bytes.
void PrintTo(const LinearCase& c, std::ostream* os) {
  *os << (c.method == Method::Vertical ? "vertical" : "horizontal") << " origin " << c.origin << " amount " << c.amount;
}

class LinearFill : public ::testing::TestWithParam<LinearCase> {};

TEST_P(LinearFill, ShowsTheSliceNextToTheOrigin) {
  const LinearCase& c = GetParam();
  Rect r = LinearFillRect(c.method, c.origin, c.amount);
  EXPECT_NEAR(r.x, c.expected.x, 1e-6f);
  EXPECT_NEAR(r.y, c.expected.y, 1e-6f);
  EXPECT_NEAR(r.width, c.expected.width, 1e-6f);
  EXPECT_NEAR(r.height, c.expected.height, 1e-6f);
}

// From the far edge the slice starts at 1 - amount, so 0.25 from the right begins at x = 0.75. An
// amount of 0 flattens one side and leaves the other at 1, and -1 is treated as 0.
INSTANTIATE_TEST_SUITE_P(
    Amounts, LinearFill,
    ::testing::Values(LinearCase{Method::Horizontal, 0, 0, {0, 0, 0, 1}},
                      LinearCase{Method::Horizontal, 0, 0.25f, {0, 0, 0.25f, 1}},
                      LinearCase{Method::Horizontal, 0, 1, {0, 0, 1, 1}},
                      LinearCase{Method::Horizontal, 1, 0.25f, {0.75f, 0, 0.25f, 1}},  // from the right
                      LinearCase{Method::Vertical, 0, 0, {0, 0, 1, 0}},
                      LinearCase{Method::Vertical, 0, 0.25f, {0, 0, 1, 0.25f}},
                      LinearCase{Method::Vertical, 1, 0.25f, {0, 0.75f, 1, 0.25f}},    // from the top
                      LinearCase{Method::Vertical, 0, 1, {0, 0, 1, 1}},
                      LinearCase{Method::Horizontal, 0, 1.5f, {0, 0, 1, 1}},           // clamped
                      LinearCase{Method::Vertical, 0, -1, {0, 0, 1, 0}}));

// Whether p is inside the fan, by testing each of its triangles.
bool FanContains(const std::vector<Vec2>& fan, Vec2 p) {
  // Twice the signed area of the triangle a, b, c: its sign tells on which side of the line from a
  // to b the point c lies.
  auto cross = [](Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
  // Goes triangle by triangle, because a fan of more than half a turn is not convex. Writing i + 1
  // < size also keeps an empty fan out of the loop, where size - 1 would wrap around.
  for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
    float d1 = cross(fan[0], fan[i], p), d2 = cross(fan[i], fan[i + 1], p), d3 = cross(fan[i + 1], fan[0], p);
    // Mixed signs put p outside. Accepting either sign alone makes the test work for both
    // windings, and a zero, a point on an edge, counts as inside.
    bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
    if (!(neg && pos)) return true;
  }
  return false;
}

// The amounts in the table are multiples of an eighth of a turn, for which the swept area of the
// unit square equals the amount. One eighth clockwise from the bottom is the triangle (0.5, 0.5),
// (0.5, 0), (0, 0) with area 0.125, which holds (0.3, 0.1) but not (0.1, 0.3).
struct RadialCase {
  int origin;
  float amount;
  bool clockwise;
  float area;
  std::vector<Vec2> inside;
  std::vector<Vec2> outside;
};

void PrintTo(const RadialCase& c, std::ostream* os) {
  *os << "origin " << c.origin << " amount " << c.amount << (c.clockwise ? " clockwise" : " anticlockwise");
}

class RadialFill : public ::testing::TestWithParam<RadialCase> {};

TEST_P(RadialFill, CoversTheSweptSectorOnly) {
  const RadialCase& c = GetParam();
  std::vector<Vec2> fan = RadialFillFan(c.origin, c.amount, c.clockwise);
  // An area of 0 stands for an empty fan, so the test must leave here, before it reads fan[0].
  if (c.area == 0) {
    EXPECT_TRUE(fan.empty());
    return;
  }
  ASSERT_GE(fan.size(), 3u);
  EXPECT_EQ(fan[0], Vec2(0.5f, 0.5f));
  EXPECT_NEAR(PolygonArea(fan), c.area, 1e-4f);
  // The rim has to stay within the square, apart from rounding. Together with the area this rules
  // out a fan of the right size that spills over an edge.
  for (Vec2 p : fan) {
    EXPECT_GE(p.x, -1e-5f);
    EXPECT_LE(p.x, 1 + 1e-5f);
    EXPECT_GE(p.y, -1e-5f);
    EXPECT_LE(p.y, 1 + 1e-5f);
  }
  for (Vec2 p : c.inside) EXPECT_TRUE(FanContains(fan, p)) << p.x << "," << p.y;
  for (Vec2 p : c.outside) EXPECT_FALSE(FanContains(fan, p)) << p.x << "," << p.y;
}

// Origins: 0 bottom, 1 right, 2 top, 3 left. Clockwise from the bottom goes to the left first.
INSTANTIATE_TEST_SUITE_P(
    Amounts, RadialFill,
    ::testing::Values(RadialCase{0, 0, true, 0, {}, {}},
                      RadialCase{0, 0.25f, true, 0.25f, {{0.25f, 0.25f}}, {{0.75f, 0.25f}, {0.25f, 0.75f}}},
                      RadialCase{0, 0.25f, false, 0.25f, {{0.75f, 0.25f}}, {{0.25f, 0.25f}, {0.75f, 0.75f}}},
                      RadialCase{2, 0.25f, true, 0.25f, {{0.75f, 0.75f}}, {{0.25f, 0.75f}, {0.75f, 0.25f}}},
                      RadialCase{1, 0.25f, true, 0.25f, {{0.75f, 0.25f}}, {{0.75f, 0.75f}, {0.25f, 0.25f}}},
                      RadialCase{3, 0.5f, true, 0.5f, {{0.25f, 0.75f}, {0.75f, 0.75f}}, {{0.5f, 0.2f}}},
                      RadialCase{0, 0.125f, true, 0.125f, {{0.3f, 0.1f}}, {{0.1f, 0.3f}}},
                      RadialCase{0, 1, true, 1, {{0.1f, 0.1f}, {0.9f, 0.1f}, {0.9f, 0.9f}, {0.1f, 0.9f}}, {}},
                      RadialCase{1, 1, false, 1, {{0.1f, 0.1f}, {0.9f, 0.9f}}, {}}));

TEST(RadialFill, ThreeQuartersLeavesTheLastQuadrantEmpty) {
  // Clockwise from the top: right, bottom, left are covered; the upper-left quadrant is not.
  std::vector<Vec2> fan = RadialFillFan(2, 0.75f, true);
  EXPECT_NEAR(PolygonArea(fan), 0.75f, 1e-4f);
  EXPECT_TRUE(FanContains(fan, {0.8f, 0.8f}));
  EXPECT_TRUE(FanContains(fan, {0.2f, 0.2f}));
  EXPECT_FALSE(FanContains(fan, {0.2f, 0.8f}));
}

}  // namespace
}  // namespace engine
