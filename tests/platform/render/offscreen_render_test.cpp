/*
 * Renders small scenes into memory and compares single output pixels with expected colours. A test
 * builds its scene through the fixture, renders it, mostly at 540 x 960 where one window pixel is
 * two layout pixels, and only then reads pixels back. Elements are placed from the layout's centre
 * with y up, while pixels count from the top left with y down, so layout (x, y) lands at pixel
 * (270 + x / 2, 480 - y / 2). The text checks are skipped when no regular system font is found.
 */
#include "platform/render/offscreen_renderer.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/renderer.h"
#include "render_test_support.h"
#include "scene_fixture.h"

namespace engine {
namespace {

constexpr Color kCoral{0.94f, 0.45f, 0.35f, 1};
constexpr Color kTeal{0.2f, 0.55f, 0.6f, 1};

// Compares red, green and blue only; alpha plays no part. The default tolerance is three 8-bit
// steps, so that rounding while blending or rasterising does not fail a test.
bool Near(Color a, Color b, float tolerance = 3 / 255.0f) {
  return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

std::string Describe(Color c) {
  return "(" + std::to_string(int(std::lround(c.r * 255))) + "," + std::to_string(int(std::lround(c.g * 255))) + "," +
         std::to_string(int(std::lround(c.b * 255))) + ")";
}

// A macro, so that a failure reports the caller's line and more text can be streamed after it. The
// arguments are evaluated again for the message, and a braced Color needs parentheses around it,
// because the preprocessor would split it at its commas.
#define EXPECT_COLOR(actual, expected) EXPECT_TRUE(Near(actual, expected)) << Describe(actual) << " vs " << Describe(expected)

class OffscreenRenderTest : public ::testing::Test {
 protected:
  // The last argument 0 keeps a video driver that the environment already names; otherwise the
  // dummy driver lets the tests run without a display.
  OffscreenRenderTest() : scene_(assets_.dir()) { setenv("SDL_VIDEODRIVER", "dummy", 0); }

  Color At(int x, int y) { return offscreen_.Pixel(x, y); }
  // ASSERT_TRUE leaves only this helper: after a failed render the test is marked failed but its
  // body goes on.
  void Render(int w = 540, int h = 960) { ASSERT_TRUE(offscreen_.Render(scene_.engine(), w, h)); }
  Color Background() { return offscreen_.renderer()->backgroundColor; }

  // Declared before scene_, because the scene is built with this folder's path; members are
  // destroyed in reverse, so the folder also outlives the scene.
  test::ScratchAssets assets_;
  test::SceneFixture scene_;
  OffscreenRenderer offscreen_;
};

TEST_F(OffscreenRenderTest, PngHasTheSceneColoursAtKnownPixels) {
  scene_.AddImage(scene_.FullScreen("Background"), kTeal);
  // 400 x 200 layout pixels, centred 300 above the middle: window (170..370, 280..380) at half scale.
  scene_.AddImage(scene_.Element("Panel", {0, 300}, {400, 200}), kCoral);
  Text& label = scene_.Element("Label", {0, -400}, {1000, 300}).AddComponent<Text>();
  label.text = "\u2588\u2588\u2588";  // full blocks: solid ink at the middle of the line
  label.fontSize = 200;
  label.color = {1, 1, 1, 1};

  std::string file = assets_.dir() + "/shot.png";
  ASSERT_TRUE(offscreen_.RenderToPng(scene_.engine(), file));
  SurfacePtr png(IMG_Load(file.c_str()));
  ASSERT_NE(png, nullptr) << IMG_GetError();
  ASSERT_EQ(png->w, 540);
  ASSERT_EQ(png->h, 960);
  // The loaded surface has whatever pixel format the decoder chose. Converting to 32 bits per
  // pixel is what lets the lambda read a pixel as one Uint32.
  SurfacePtr argb(SDL_ConvertSurfaceFormat(png.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  auto pixel = [&](int x, int y) {
    // pitch is the row length in bytes and may include padding, so the row step is pitch / 4 and
    // not the width.
    Uint32 p = static_cast<const Uint32*>(argb->pixels)[y * (argb->pitch / 4) + x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(p, argb->format, &r, &g, &b, &a);
    return Color{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  };
  EXPECT_COLOR(pixel(10, 10), kTeal);
  EXPECT_COLOR(pixel(270, 330), kCoral);
  // The panel's upper-left corner is at (170, 280). This point is 2 pixels inside it and the next
  // two are 3 pixels outside an edge, so a shift of a few pixels is noticed.
  EXPECT_COLOR(pixel(172, 282), kCoral);
  EXPECT_COLOR(pixel(167, 330), kTeal);  // just left of the panel
  EXPECT_COLOR(pixel(270, 277), kTeal);  // just above it
  // Comes after the image checks so that those still run on a machine without the font.
  if (FindSystemFonts().regular.empty()) GTEST_SKIP() << "no DejaVu Sans: the text half of the check is skipped";
  EXPECT_COLOR(pixel(270, 680), Color::White());  // the middle block of the label, 400 below the centre
  EXPECT_COLOR(pixel(20, 680), kTeal);            // outside the text, inside its rectangle
}

TEST_F(OffscreenRenderTest, WideOutputGetsBarsBesideTheLayout) {
  scene_.AddImage(scene_.FullScreen("Background"), kTeal);
  // The height decides the scale of 0.5, so the layout is 540 wide and covers x 130..670. The
  // points at 140 and 660 are 10 pixels inside its edges.
  Render(800, 960);
  Color bar = offscreen_.renderer()->barColor;
  EXPECT_COLOR(At(50, 480), bar);
  EXPECT_COLOR(At(750, 480), bar);
  EXPECT_COLOR(At(140, 480), kTeal);
  EXPECT_COLOR(At(660, 480), kTeal);
}

TEST_F(OffscreenRenderTest, ElementsOutsideTheLayoutDoNotSpillIntoTheBars) {
  // 3000 layout pixels are 1500 window pixels, wider than the whole output, so without clipping to
  // the layout the coral would reach x 50.
  scene_.AddImage(scene_.Element("Wide", {0, 0}, {3000, 100}), kCoral);
  Render(800, 960);
  EXPECT_COLOR(At(50, 480), offscreen_.renderer()->barColor);
  EXPECT_COLOR(At(400, 480), kCoral);
}

TEST_F(OffscreenRenderTest, RotatedImageIsDrawnThroughItsMatrix) {
  Object& o = scene_.Element("Diamond", {0, 0}, {400, 400});
  o.transform().SetLocalRotation(45);
  scene_.AddImage(o, kCoral);
  Render();
  EXPECT_COLOR(At(270, 480), kCoral);
  // The image is 200 window pixels wide, so turned by 45 degrees its tip is 100 * 1.414 = 141 from
  // the centre. Upright it would end at 100 and miss this point.
  EXPECT_COLOR(At(270, 480 - 135), kCoral);   // a tip of the diamond reaches up 141 pixels
  // Inside the upright square, but 95 + 95 = 190 is more than 141, which puts it outside the
  // diamond.
  EXPECT_COLOR(At(270 - 95, 480 - 95), Background());  // the unrotated corner is empty
}

// One fill setting with window pixels that must show the image and ones that must show the
// background. What origin means depends on the method: in the table 0 is the left for Horizontal
// and the bottom for Vertical and Radial360, and 1 is the right for Horizontal.
struct FillCase {
  Image::FillMethod method;
  int origin;
  float amount;
  std::vector<std::pair<int, int>> filled;
  std::vector<std::pair<int, int>> empty;
};

void PrintTo(const FillCase& c, std::ostream* os) {
  *os << "method " << int(c.method) << " origin " << c.origin << " amount " << c.amount;
}

// WithParamInterface adds just the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from OffscreenRenderTest.
class OffscreenFillTest : public OffscreenRenderTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(OffscreenFillTest, ShowsOnlyTheFilledPart) {
  // The image covers window pixels 170..370 x 380..580.
  const FillCase& c = GetParam();
  Image& img = scene_.AddImage(scene_.Element("Bar", {0, 0}, {400, 400}), kCoral, "art/white.svg");
  // Adding the image only stored the path, so it is enough that the file exists before Render().
  assets_.Write("art/white.svg", test::SolidSvg(100, 100, "#ffffff"));
  img.type = Image::Type::Filled;
  img.fillMethod = c.method;
  img.fillOrigin = c.origin;
  img.fillAmount = c.amount;
  Render();
  for (auto [x, y] : c.filled) EXPECT_COLOR(At(x, y), kCoral) << x << "," << y;
  for (auto [x, y] : c.empty) EXPECT_COLOR(At(x, y), Background()) << x << "," << y;
}

// A quarter of the 200 pixel side is 50. From the left that fills x 170..220, so 215 is in and 230
// is out; from the right it fills 320..370, and from the bottom y 530..580. The amounts 0 and 1
// check that the ends leave no sliver and no gap.
INSTANTIATE_TEST_SUITE_P(
    Fills, OffscreenFillTest,
    ::testing::Values(
        FillCase{Image::FillMethod::Horizontal, 0, 0.25f, {{180, 480}, {215, 400}}, {{230, 480}, {360, 480}}},
        FillCase{Image::FillMethod::Horizontal, 1, 0.25f, {{360, 480}}, {{300, 480}, {180, 480}}},
        FillCase{Image::FillMethod::Vertical, 0, 0.25f, {{270, 570}}, {{270, 520}, {270, 390}}},
        FillCase{Image::FillMethod::Horizontal, 0, 1, {{172, 382}, {368, 578}}, {}},
        FillCase{Image::FillMethod::Horizontal, 0, 0, {}, {{180, 480}, {270, 480}}},
        // Clockwise from the bottom: the lower-left quadrant (window y grows downwards).
        FillCase{Image::FillMethod::Radial360, 0, 0.25f, {{220, 530}}, {{320, 530}, {220, 430}, {320, 430}}},
        FillCase{Image::FillMethod::Radial360, 0, 1, {{220, 530}, {320, 530}, {220, 430}, {320, 430}}, {}}));

TEST_F(OffscreenRenderTest, SvgSpritesAreTintedByTheImageColour) {
  assets_.Write("art/white.svg", test::SolidSvg(50, 50, "#ffffff"));
  assets_.Write("art/red.svg", test::SolidSvg(50, 50, "#ff0000"));
  scene_.AddImage(scene_.Element("Tinted", {-200, 0}, {200, 200}), kTeal, "art/white.svg");
  scene_.AddImage(scene_.Element("Own", {200, 0}, {200, 200}), Color::White(), "art/red.svg");
  Render();
  // The tint multiplies: white times teal gives teal, and below red times white stays red.
  EXPECT_COLOR(At(170, 480), kTeal);
  EXPECT_COLOR(At(370, 480), (Color{1, 0, 0, 1}));
}

TEST_F(OffscreenRenderTest, PreserveAspectFitsThePictureCentredByThePivot) {
  assets_.Write("art/square.svg", test::SolidSvg(64, 64, "#ffffff"));
  // 400 x 200 layout: the square picture becomes 200 x 200, i.e. window 100 x 100 around the centre.
  Image& img = scene_.AddImage(scene_.Element("Icon", {0, 0}, {400, 200}), kCoral, "art/square.svg");
  img.preserveAspect = true;
  Render();
  EXPECT_COLOR(At(270, 480), kCoral);
  // The fitted picture covers x 220..320 while the element covers 170..370, so 225 is just inside
  // the picture and 210 is outside it.
  EXPECT_COLOR(At(225, 480), kCoral);
  EXPECT_COLOR(At(210, 480), Background());  // inside the rectangle, outside the fitted picture
  EXPECT_COLOR(At(330, 480), Background());
}

struct AlignCase {
  Text::Align align;
  std::pair<int, int> ink;    // a window pixel the text must cover
  std::pair<int, int> blank;  // one it must not
};

void PrintTo(const AlignCase& c, std::ostream* os) { *os << "alignment " << int(c.align); }

class OffscreenAlignTest : public OffscreenRenderTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(OffscreenAlignTest, PlacesTheTextInItsRectangle) {
  if (FindSystemFonts().regular.empty()) GTEST_SKIP() << "no DejaVu Sans on this machine";
  // A 600 x 400 layout rectangle at the centre: window 120..420 x 380..580. One block glyph
  // of 80 layout pixels is about 24 x 47 window pixels.
  Text& t = scene_.Element("Label", {0, 0}, {600, 400}).AddComponent<Text>();
  t.text = "\u2588";
  t.fontSize = 80;
  t.alignment = GetParam().align;
  Render();
  auto [ix, iy] = GetParam().ink;
  auto [bx, by] = GetParam().blank;
  EXPECT_COLOR(At(ix, iy), Color::White()) << ix << "," << iy;
  EXPECT_COLOR(At(bx, by), Background()) << bx << "," << by;
}

// Each ink point lies in the glyph's expected box and each blank point where another alignment
// would put it. UpperLeft covers about x 120..144 and y 380..427, so (126, 400) is ink there and
// blank for MiddleLeft, whose glyph is centred on y 480.
INSTANTIATE_TEST_SUITE_P(Alignments, OffscreenAlignTest,
                         ::testing::Values(AlignCase{Text::Align::UpperLeft, {126, 400}, {270, 480}},
                                           AlignCase{Text::Align::MiddleCenter, {270, 480}, {126, 400}},
                                           AlignCase{Text::Align::LowerRight, {414, 560}, {270, 480}},
                                           AlignCase{Text::Align::MiddleLeft, {126, 480}, {126, 400}},
                                           AlignCase{Text::Align::UpperCenter, {270, 400}, {270, 560}}));

TEST_F(OffscreenRenderTest, HalfAlphaBlendsWithWhatIsBehind) {
  scene_.AddImage(scene_.FullScreen("Background"), {0, 0, 0, 1});
  Object& group = scene_.FullScreen("Group");
  group.AddComponent<CanvasGroup>().alpha = 0.5f;
  scene_.AddImage(scene_.Element("Veil", {0, 0}, {200, 200}, &group), {1, 1, 1, 1});
  Render();
  // The alpha is set on the parent group, so it has to reach the child: white at 0.5 over black
  // gives 1 * 0.5 + 0 * 0.5 = 0.5.
  EXPECT_COLOR(At(270, 480), (Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(OffscreenRenderTest, MissingPictureWarnsOnceAndDrawsNothing) {
  scene_.AddImage(scene_.Element("Ghost", {0, 0}, {200, 200}), kCoral, "art/missing.svg");
  Render();
  // The same size again keeps the renderer, and with it the knowledge that this picture already
  // failed.
  Render();
  EXPECT_COLOR(At(270, 480), Background());
  int warnings = 0;
  for (const LogEntry& e : scene_.engine().log().Entries())
    warnings += e.level == LogLevel::Warning && e.message.find("art/missing.svg") != std::string::npos;
  EXPECT_EQ(warnings, 1);
}

TEST_F(OffscreenRenderTest, RepeatedScreenshotsReuseRasters) {
  assets_.Write("art/white.svg", test::SolidSvg(50, 50, "#ffffff"));
  scene_.AddImage(scene_.Element("Icon", {0, 0}, {200, 200}), kTeal, "art/white.svg");
  Render();
  Render();
  // Still one: the second render found the raster of the first.
  EXPECT_EQ(offscreen_.renderer()->svgs().RasterCount(), 1);
  Render(1080, 1920);  // a new size draws the picture at its new pixel size
  EXPECT_EQ(offscreen_.renderer()->svgs().RasterCount(), 1);  // a new renderer: its own count
  EXPECT_COLOR(At(540, 960), kTeal);
}

TEST_F(OffscreenRenderTest, UnwritableFileFailsWithAWarning) {
  scene_.AddImage(scene_.FullScreen("Background"), kTeal);
  // The folder does not exist, so the write fails and has to come back as false with a log entry.
  EXPECT_FALSE(offscreen_.RenderToPng(scene_.engine(), "/nonexistent-dir/shot.png"));
  EXPECT_FALSE(scene_.engine().log().Entries().empty());
}

}  // namespace
}  // namespace engine
