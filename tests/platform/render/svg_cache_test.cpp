/*
 * Checks the cache that turns SVG files into textures at the size asked for. The tests call Get
 * for a path and size, with BeginFrame marking the step to the next frame, and then look at the
 * texture, its real size and the counters. Frames matter for two of the rules: the budget for new
 * sizes is renewed with each one, and rasters left unused for long enough are freed.
 */
#include "platform/render/svg_cache.h"

#include <gtest/gtest.h>

#include "platform/base/log.h"
#include "render_test_support.h"

namespace engine {
namespace {

class SvgCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The warnings are counted in this test's own log. TearDown takes it out again before log_ is
    // destroyed, so the current log never points to a dead object.
    Log::SetCurrent(&log_);
    assets_.Write("art/box.svg", test::SolidSvg(100, 50, "#ff8000"));
    assets_.Write("art/broken.svg", "this is not an svg");
  }
  void TearDown() override { Log::SetCurrent(nullptr); }

  int Warnings() const {
    int n = 0;
    for (const LogEntry& e : log_.Entries()) n += e.level == LogLevel::Warning;
    return n;
  }
  // Asks the texture itself, since Get may return a raster of another size than requested.
  static Vec2 TextureSize(SDL_Texture* t) {
    int w = 0, h = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    return {float(w), float(h)};
  }

  Log log_;
  test::ScratchAssets assets_;
  test::SoftwareTarget target_;
  SvgCache cache_{target_.renderer.get(), assets_.dir()};
};

TEST_F(SvgCacheTest, SameSizeIsRasterisedOnce) {
  SDL_Texture* a = cache_.Get("art/box.svg", 200, 100);
  cache_.BeginFrame();
  SDL_Texture* b = cache_.Get("art/box.svg", 200, 100);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a, b);
  EXPECT_EQ(cache_.RasterCount(), 1);
  EXPECT_EQ(TextureSize(a), Vec2(200, 100));
}

TEST_F(SvgCacheTest, NewSizeGetsANewRasterAndTheOldOneStays) {
  SDL_Texture* small = cache_.Get("art/box.svg", 100, 50);
  SDL_Texture* big = cache_.Get("art/box.svg", 300, 150);
  EXPECT_NE(small, big);
  EXPECT_EQ(cache_.RasterCount(), 2);
  EXPECT_EQ(TextureSize(big), Vec2(300, 150));
  EXPECT_EQ(cache_.Get("art/box.svg", 100, 50), small);
  EXPECT_EQ(cache_.RasterCount(), 2);
}

TEST_F(SvgCacheTest, StretchedPictureIsRasterisedSharpOnBothAxes) {
  // 100 x 50 drawn over 400 x 50: the raster must be at least 400 wide, not 100.
  Vec2 size = TextureSize(cache_.Get("art/box.svg", 400, 50));
  // Only lower bounds, so a raster that keeps the picture's 2:1 shape, such as 400 x 200, passes
  // too.
  EXPECT_GE(size.x, 400);
  EXPECT_GE(size.y, 50);
}

TEST_F(SvgCacheTest, MissingAndBrokenFilesWarnOnceAndDrawNothing) {
  // Three frames ask for both files, so a failure must be remembered across frames: two warnings
  // in all, one per file, and not six.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(cache_.Get("art/nope.svg", 10, 10), nullptr);
    EXPECT_EQ(cache_.Get("art/broken.svg", 10, 10), nullptr);
    cache_.BeginFrame();
  }
  EXPECT_EQ(Warnings(), 2);
  EXPECT_EQ(cache_.IntrinsicSize("art/nope.svg"), std::nullopt);
}

TEST_F(SvgCacheTest, ResizeBudgetStretchesTheNearestRasterUntilTheNextFrame) {
  cache_.resizeBudget = 1;
  SDL_Texture* first = cache_.Get("art/box.svg", 100, 50);
  cache_.BeginFrame();
  SDL_Texture* second = cache_.Get("art/box.svg", 110, 55);  // within budget
  // The 110 x 55 raster used up the budget of 1, so no new one is made; 110 x 55 is nearer to 120
  // x 60 than 100 x 50 is.
  SDL_Texture* third = cache_.Get("art/box.svg", 120, 60);   // over budget: nearest reused
  EXPECT_NE(second, first);
  EXPECT_EQ(third, second);
  EXPECT_EQ(cache_.RasterCount(), 2);
  // The new frame renews the budget, so the same request now gets a raster of its own, the third.
  cache_.BeginFrame();
  EXPECT_NE(cache_.Get("art/box.svg", 120, 60), second);
  EXPECT_EQ(cache_.RasterCount(), 3);
}

TEST_F(SvgCacheTest, FirstRasterOfAPictureIgnoresTheBudget) {
  cache_.resizeBudget = 0;
  // There is no other raster to stretch, so keeping to the budget would leave the picture blank.
  EXPECT_NE(cache_.Get("art/box.svg", 100, 50), nullptr);
}

TEST_F(SvgCacheTest, UnusedRastersAreFreed) {
  cache_.keepFrames = 5;
  cache_.Get("art/box.svg", 100, 50);
  cache_.Get("art/box.svg", 50, 25);
  // The 100 x 50 raster goes unused for 40 frames, far beyond the 5 it is kept, while the small
  // one is asked for in each frame and must survive.
  for (int i = 0; i < 40; ++i) {
    cache_.BeginFrame();
    cache_.Get("art/box.svg", 50, 25);  // still on screen
  }
  EXPECT_EQ(cache_.TextureCount(), 1u);
}

TEST_F(SvgCacheTest, HugeRequestsAreCapped) {
  cache_.maxSide = 256;
  Vec2 size = TextureSize(cache_.Get("art/box.svg", 100000, 50000));
  EXPECT_LE(size.x, 256);
  EXPECT_LE(size.y, 256);
}

TEST_F(SvgCacheTest, OpaqueOnlyWhenEveryPixelIsFullyCovered) {
  // Opaque rasters are copied without blending, so a single see-through pixel must say no.
  assets_.Write("art/ring.svg",
                "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='40'><circle cx='20' cy='20' r='20'/></svg>");
  assets_.Write("art/veil.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='40'><rect width='40' "
                                "height='40' fill='#fff' fill-opacity='0.99'/></svg>");
  // The box fills its area, the ring leaves its corners empty, and the veil covers everything but
  // with an alpha of about 252 of 255.
  struct Case {
    const char* path;
    bool opaque;
  };
  for (Case c : {Case{"art/box.svg", true}, Case{"art/ring.svg", false}, Case{"art/veil.svg", false}}) {
    // Starts as the wrong answer, so the check passes only if Get really writes the flag.
    bool opaque = !c.opaque;
    ASSERT_NE(cache_.Get(c.path, 40, 40, &opaque), nullptr) << c.path;
    EXPECT_EQ(opaque, c.opaque) << c.path;
    // This time the raster is already there, so the answer has to be kept along with it.
    opaque = !c.opaque;
    cache_.Get(c.path, 40, 40, &opaque);
    EXPECT_EQ(opaque, c.opaque) << c.path << ", kept raster";
  }
  // Starts as true, so a failed Get must set it to false and not leave it untouched.
  bool opaque = true;
  EXPECT_EQ(cache_.Get("art/broken.svg", 10, 10, &opaque), nullptr);
  EXPECT_FALSE(opaque);
}

}  // namespace
}  // namespace engine
