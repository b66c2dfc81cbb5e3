/*
 * Checks how a 1080 x 1920 layout is fitted into a window: one scale for both axes, the layout
 * centred, bars in what is left over, and y flipped between the layout (up) and the window (down).
 * A table of window sizes drives the parameterised tests for scale, offset and the round trip
 * between the two spaces. The plain tests then pin single points, including clicks on the bars and
 * a window of zero size.
 */
#include "platform/render/layout_view.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct FitCase {
  Vec2 window;
  float scale;
  Vec2 offset;
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.window.x << "x" << c.window.y; }

class LayoutViewFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(LayoutViewFit, PlacesTheLayoutCentredBetweenBars) {
  const FitCase& c = GetParam();
  LayoutView v = LayoutView::Fit(c.window);
  EXPECT_NEAR(v.scale, c.scale, 1e-4f);
  EXPECT_NEAR(v.offset.x, c.offset.x, 1e-3f);
  EXPECT_NEAR(v.offset.y, c.offset.y, 1e-3f);

  // The layout's lower-left corner is the viewport's lower-left in window pixels (y down).
  Vec2 lowerLeft = v.LayoutToWindow({0, 0});
  EXPECT_NEAR(lowerLeft.x, c.offset.x, 1e-3f);
  // Layout y 0 is the bottom edge, so it lands a whole scaled layout below the top bar: for 540 x
  // 1200 that is 120 + 1920 * 0.5 = 1080.
  EXPECT_NEAR(lowerLeft.y, c.offset.y + 1920 * c.scale, 1e-3f);
  Vec2 upperRight = v.LayoutToWindow({1080, 1920});
  EXPECT_NEAR(upperRight.x, c.offset.x + 1080 * c.scale, 1e-3f);
  EXPECT_NEAR(upperRight.y, c.offset.y, 1e-3f);

  // The window's centre is the layout's centre whatever the bars.
  Vec2 centre = v.WindowToLayout(c.window * 0.5f);
  EXPECT_NEAR(centre.x, 540, 1e-2f);
  EXPECT_NEAR(centre.y, 960, 1e-2f);
}

TEST_P(LayoutViewFit, WindowAndLayoutPixelsRoundTripAndAgreeWithTheMatrix) {
  LayoutView v = LayoutView::Fit(GetParam().window);
  // The last point lies outside the layout, so a conversion that clamped to the layout would fail
  // here.
  for (Vec2 p : {Vec2{0, 0}, Vec2{100, 1800}, Vec2{1080, 0}, Vec2{333.5f, 777.25f}, Vec2{-50, 2000}}) {
    Vec2 w = v.LayoutToWindow(p);
    Vec2 m = v.Matrix().Apply(p);
    EXPECT_NEAR(m.x, w.x, 1e-3f);
    EXPECT_NEAR(m.y, w.y, 1e-3f);
    Vec2 back = v.WindowToLayout(w);
    EXPECT_NEAR(back.x, p.x, 1e-2f);
    EXPECT_NEAR(back.y, p.y, 1e-2f);
  }
}

// The scale is the smaller of width / 1080 and height / 1920, and an offset is half of what
// remains. For 1000 x 1000 the height decides: the layout is 562.5 wide, which leaves (1000 -
// 562.5) / 2 = 218.75 on each side.
INSTANTIATE_TEST_SUITE_P(WindowSizes, LayoutViewFit,
                         ::testing::Values(FitCase{{540, 960}, 0.5f, {0, 0}},          // the default window
                                           FitCase{{1080, 1920}, 1.0f, {0, 0}},        // pixel for pixel
                                           FitCase{{800, 960}, 0.5f, {130, 0}},        // wide: bars left and right
                                           FitCase{{540, 1200}, 0.5f, {0, 120}},       // tall: bars above and below
                                           FitCase{{1000, 1000}, 1000.0f / 1920, {218.75f, 0}},
                                           FitCase{{1920, 1080}, 0.5625f, {656.25f, 0}}));

TEST(LayoutView, ClickInTheUpperLeftOfTheWindowIsNearTheTopOfTheLayout) {
  LayoutView v = LayoutView::Fit({540, 960});
  Vec2 p = v.WindowToLayout({10, 20});
  EXPECT_NEAR(p.x, 20, 1e-3f);
  EXPECT_NEAR(p.y, 1920 - 40, 1e-3f);
}

TEST(LayoutView, ClicksOnTheBarsMapOutsideTheLayout) {
  LayoutView v = LayoutView::Fit({800, 960});
  // The bar is 130 wide at scale 0.5, so x 50 maps to (50 - 130) / 0.5 = -160 and x 790 to 1320.
  EXPECT_LT(v.WindowToLayout({50, 480}).x, 0);
  EXPECT_GT(v.WindowToLayout({790, 480}).x, 1080);
}

TEST(LayoutView, HighDensityWindowPointsAreScaledToOutputPixels) {
  // A 540 x 960 point window drawn with 1080 x 1920 pixels: points still map to the same spot.
  Vec2 p = WindowPointToLayout({270, 240}, {540, 960}, {1080, 1920});
  EXPECT_NEAR(p.x, 540, 1e-3f);
  EXPECT_NEAR(p.y, 1920 - 480, 1e-3f);
}

TEST(LayoutView, CollapsedWindowMapsSafely) {
  LayoutView v = LayoutView::Fit({0, 0});
  Vec2 p = v.WindowToLayout({10, 10});
  EXPECT_EQ(p, Vec2(0, 0));
}

}  // namespace
}  // namespace engine
