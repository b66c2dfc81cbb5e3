/*
 * Checks how DirtyRegion gathers changed rectangles, together with the rectangle helpers. Add
 * merges what overlaps and falls back to one bounding box when there are too many, while Cover
 * grows the region for a rectangle that it partly meets.
 */
#include "platform/render/dirty_region.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

bool Same(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

TEST(DirtyRegion, OverlappingRectanglesMergeAndSeparateOnesStaySeparate) {
  DirtyRegion d;
  d.Add({0, 0, 10, 10});
  d.Add({12, 0, 10, 4});
  d.Add({0, 0, 0, 5});  // empty: ignored
  ASSERT_EQ(d.Rects().size(), 2u);
  // Touches the first only; their union then reaches the second, which joins it too.
  d.Add({5, 5, 10, 20});
  // The first union is {0, 0, 15, 25}. It reaches x = 15, past the second rectangle's start at 12,
  // and taking that one in extends it to x = 22.
  ASSERT_EQ(d.Rects().size(), 1u);
  EXPECT_TRUE(Same(d.Rects()[0], {0, 0, 22, 25}));
}

TEST(DirtyRegion, TooManyRectanglesBecomeTheirBoundingBox) {
  DirtyRegion d;
  // The <= adds one rectangle more than the limit. Gaps of 10 keep them from overlapping, so it is
  // the limit that joins them.
  for (int i = 0; i <= DirtyRegion::kMaxRects; ++i) d.Add({i * 20, 0, 10, 10});
  ASSERT_EQ(d.Rects().size(), 1u);
  EXPECT_TRUE(Same(d.Rects()[0], {0, 0, DirtyRegion::kMaxRects * 20 + 10, 10}));
}

TEST(DirtyRegion, CoverTakesInAPictureItTouchesAndLeavesOthers) {
  DirtyRegion d;
  d.Add({0, 0, 10, 10});
  EXPECT_FALSE(d.Cover({50, 50, 10, 10})) << "not touched";
  EXPECT_FALSE(d.Cover({2, 2, 5, 5})) << "already inside";
  EXPECT_TRUE(d.Cover({5, 5, 20, 20}));
  EXPECT_TRUE(Contains(d.Rects()[0], {5, 5, 20, 20}));
  EXPECT_EQ(d.Area(), 25 * 25);
}

TEST(DirtyRegion, RectangleArithmetic) {
  EXPECT_TRUE(IsEmpty(Intersection({0, 0, 10, 10}, {10, 0, 5, 5}))) << "edges touching share no pixel";
  EXPECT_TRUE(Same(Intersection({0, 0, 10, 10}, {5, -5, 10, 10}), {5, 0, 5, 5}));
  EXPECT_TRUE(Same(Union({0, 0, 0, 0}, {3, 4, 5, 6}), {3, 4, 5, 6}));
  EXPECT_TRUE(Contains({0, 0, 10, 10}, {0, 0, 0, 0}));
  EXPECT_FALSE(Contains({0, 0, 10, 10}, {5, 5, 6, 5}));
}

}  // namespace
}  // namespace engine
