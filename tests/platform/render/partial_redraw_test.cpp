// Drawing only what changed must give the very pixels a whole redraw gives, whatever changed:
// each frame of a scene that moves, turns, fades, resizes and hides things is drawn both ways
// and compared pixel for pixel.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/render/offscreen_renderer.h"
#include "platform/render/renderer.h"
#include "platform/scene/ui/rect_mask.h"
#include "render_test_support.h"
#include "scene_fixture.h"

namespace engine {
namespace {

// Where two images first differ, or empty when they are the same.
std::string FirstDifference(const OffscreenRenderer& a, const OffscreenRenderer& b, int w, int h) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (!(a.Pixel(x, y) == b.Pixel(x, y))) return "pixel " + std::to_string(x) + "," + std::to_string(y);
  return {};
}

std::string StripedSvg(int w, int h) {
  // Soft edges and a half-transparent stripe: a picture that must be blended, not copied.
  return "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(w) + "' height='" + std::to_string(h) +
         "'><circle cx='" + std::to_string(w / 2) + "' cy='" + std::to_string(h / 2) + "' r='" + std::to_string(w / 2) +
         "' fill='#e07050'/><rect x='0' y='" + std::to_string(h / 3) + "' width='" + std::to_string(w) + "' height='" +
         std::to_string(h / 4) + "' fill='#204080' fill-opacity='0.5'/></svg>";
}

class PartialRedrawTest : public ::testing::Test {
 protected:
  PartialRedrawTest() : scene_(assets_.dir()) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    assets_.Write("art/room.svg", test::SolidSvg(108, 192, "#c8a070"));
    assets_.Write("art/ball.svg", StripedSvg(40, 40));
    // An opaque room over the whole layout, as the home's rooms are.
    scene_.AddImage(scene_.FullScreen("Room"), Color::White(), "art/room.svg");
    ball_ = &scene_.AddImage(scene_.Element("Ball", {-200, 100}, {160, 160}), Color::White(), "art/ball.svg");
    panel_ = &scene_.AddImage(scene_.Element("Panel", {150, -300}, {300, 120}), {0.3f, 0.6f, 0.5f, 1});
    bar_ = &scene_.AddImage(scene_.Element("Bar", {0, 600}, {500, 60}), {0.9f, 0.8f, 0.2f, 1});
    bar_->type = Image::Type::Filled;
    bar_->fillAmount = 0.4f;
    label_ = &scene_.Element("Label", {0, -600}, {800, 120}).AddComponent<Text>();
    label_->text = "Mochi 12";
    label_->fontSize = 64;
    label_->color = {0.2f, 0.1f, 0.1f, 1};
  }

  // Draws the frame both ways and says where they differ.
  std::string Frame(int w = 540, int h = 960) {
    partial_.RenderChanges(scene_.engine(), w, h);
    whole_.Render(scene_.engine(), w, h);
    return FirstDifference(partial_, whole_, w, h);
  }

  test::ScratchAssets assets_;
  test::SceneFixture scene_;
  OffscreenRenderer partial_, whole_;
  Image* ball_ = nullptr;
  Image* panel_ = nullptr;
  Image* bar_ = nullptr;
  Text* label_ = nullptr;
};

TEST_F(PartialRedrawTest, EveryChangeGivesTheWholeRedrawsPixels) {
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  Transform& ball = ball_->transform();
  std::vector<Change> changes{
      {"nothing", [] {}},
      {"move by a pixel", [&] { ball.SetAnchoredPosition({-198, 101}); }},
      {"move far", [&] { ball.SetAnchoredPosition({250, 500}); }},
      {"turn", [&] { ball.SetLocalRotation(17); }},
      {"turn more", [&] { ball.SetLocalRotation(-40); }},
      {"turn back upright", [&] { ball.SetLocalRotation(0); }},
      {"fade", [&] { ball_->color = {1, 1, 1, 0.5f}; }},
      {"grow (a new raster)", [&] { ball.SetSizeDelta({200, 180}); }},
      {"scale (stretched text)", [&] { label_->transform().SetLocalScale({1.37f, 1.37f, 1}); }},
      {"fill more", [&] { bar_->fillAmount = 0.75f; }},
      {"radial fill", [&] {
         bar_->fillMethod = Image::FillMethod::Radial360;
         bar_->fillAmount = 0.6f;
       }},
      {"new text", [&] { label_->text = "Mochi 13"; }},
      {"panel under the ball", [&] { panel_->transform().SetAnchoredPosition({250, 450}); }},
      {"hide", [&] { panel_->gameObject().SetActive(false); }},
      {"show", [&] { panel_->gameObject().SetActive(true); }},
      {"new object", [&] { scene_.AddImage(scene_.Element("Dot", {-300, -100}, {50, 50}), {1, 0, 0, 1}); }},
  };
  ASSERT_EQ(Frame(), "");
  for (const Change& c : changes) {
    c.apply();
    EXPECT_EQ(Frame(), "") << c.what;
  }
}

TEST_F(PartialRedrawTest, SeenAgainAfterBeingCoveredByAnOpaquePicture) {
  // A panel the ball leaves behind was never drawn while it was hidden under something opaque.
  assets_.Write("art/cover.svg", test::SolidSvg(10, 10, "#102030"));
  Image& cover = scene_.AddImage(scene_.Element("Cover", {150, -300}, {400, 200}), Color::White(), "art/cover.svg");
  ASSERT_EQ(Frame(), "");
  cover.transform().SetAnchoredPosition({-150, -300});
  EXPECT_EQ(Frame(), "");
  cover.color = {1, 1, 1, 0.3f};  // no longer opaque: what is under it shows through
  EXPECT_EQ(Frame(), "");
}

TEST_F(PartialRedrawTest, AStillFrameDrawsNothing) {
  partial_.RenderChanges(scene_.engine());
  EXPECT_FALSE(partial_.RenderChanges(scene_.engine()));
  ball_->transform().SetAnchoredPosition({0, 0});
  EXPECT_TRUE(partial_.RenderChanges(scene_.engine()));
}

TEST_F(PartialRedrawTest, PicturesUnderAnOpaqueScreenAreMadeAFewAFrameAndReadyWhenItGoes) {
  // The first frame under a loading screen makes only what shows; the hidden art follows a few
  // pictures a frame, so that lifting the screen needs no raster at all.
  for (int i = 0; i < 6; ++i) {
    std::string path = "art/hidden" + std::to_string(i) + ".svg";
    assets_.Write(path, StripedSvg(30 + i, 30));
    scene_.AddImage(scene_.Element("Hidden" + std::to_string(i), {-300.0f + i * 100, -100}, {90, 90}), Color::White(), path);
  }
  assets_.Write("art/screen.svg", test::SolidSvg(108, 192, "#203040"));
  Object& screen = scene_.FullScreen("Screen");
  scene_.AddImage(screen, Color::White(), "art/screen.svg");
  partial_.RenderChanges(scene_.engine());
  SvgCache& svgs = partial_.renderer()->svgs();
  // The screen and two of the eight pictures under it (the room, the ball and the six).
  EXPECT_EQ(svgs.RasterCount(), 3) << "the hidden pictures wait";
  for (int frame = 0; frame < 4; ++frame) partial_.RenderChanges(scene_.engine());
  int made = svgs.RasterCount();
  screen.SetActive(false);
  EXPECT_EQ(Frame(), "");
  EXPECT_EQ(svgs.RasterCount(), made) << "everything was ready";
}

TEST_F(PartialRedrawTest, AWindowWiderThanTheLayoutKeepsItsBars) {
  // Bars beside the layout are drawn with whole frames only; what changes never reaches them,
  // even a picture that reaches past the layout's edge.
  ASSERT_EQ(Frame(800, 960), "");
  ball_->transform().SetAnchoredPosition({520, 0});
  EXPECT_EQ(Frame(800, 960), "");
  ball_->transform().SetAnchoredPosition({-300, -200});
  EXPECT_EQ(Frame(800, 960), "");
}

TEST_F(PartialRedrawTest, AListScrolledUnderAMaskShowsOnlyInsideIt) {
  // A strip of pictures dragged through a mask: each frame drawn in part equals a whole one,
  // and nothing of the strip shows outside the mask.
  Object& view = scene_.Element("View", {0, 0}, {400, 300});
  view.AddComponent<RectMask2D>();
  Object& strip = scene_.Element("Strip", {0, 0}, {400, 1200}, &view);
  for (int i = 0; i < 6; ++i)
    scene_.AddImage(scene_.Element("Item" + std::to_string(i), {0, 500.0f - 200 * i}, {300, 160}, &strip),
                    Color::White(), "art/ball.svg");
  ASSERT_EQ(Frame(), "");
  for (float y : {37.5f, 120.f, 401.f, -90.f}) {
    strip.transform().SetAnchoredPosition({0, y});
    EXPECT_EQ(Frame(), "") << y;
  }
  // The view is 400 x 300 layout pixels at the centre: 200 x 150 of the 540 x 960 output.
  Color room = whole_.Pixel(270, 100);
  for (auto [x, y] : {std::pair{270, 300}, {200, 700}}) EXPECT_EQ(whole_.Pixel(x, y), room) << x << "," << y;
  EXPECT_FALSE(whole_.Pixel(270, 480) == room) << "an item shows inside the view";
}

}  // namespace
}  // namespace engine
