/*
 * Checks when the renderer draws a frame and when it reports, by returning false, that the last
 * one still stands. The tests draw once to set a baseline, change the scene, the output size or
 * nothing, and judge by the result of the next draws. No pixels are compared here.
 */
#include "platform/render/renderer.h"

#include <gtest/gtest.h>

#include "render_test_support.h"
#include "scene_fixture.h"

namespace engine {
namespace {

// A still screen is drawn once; any change to what is on it draws it again.
class RendererRedrawTest : public ::testing::Test {
 protected:
  RendererRedrawTest() : scene_(assets_.dir()) {
    image_ = &scene_.AddImage(scene_.Element("Panel", {0, 0}, {200, 100}), {1, 0, 0, 1});
    text_ = &scene_.Element("Label", {0, 200}, {400, 100}).AddComponent<Text>();
    text_->text = "Mochi";
  }
  bool Draw(bool force = false) { return renderer_.Draw(scene_.world(), scene_.engine().camera(), 540, 960, force); }

  test::ScratchAssets assets_;
  test::SceneFixture scene_;
  test::SoftwareTarget target_{540, 960};
  // Uses the SDL renderer that target_ owns, so it must stay declared after target_ to be
  // destroyed first.
  Renderer renderer_{target_.renderer.get(), assets_.dir()};
  Image* image_ = nullptr;
  Text* text_ = nullptr;
};

TEST_F(RendererRedrawTest, StillFrameIsSkippedUnlessForced) {
  EXPECT_TRUE(Draw());
  EXPECT_FALSE(Draw());
  EXPECT_TRUE(Draw(true));
}

TEST_F(RendererRedrawTest, AnyVisibleChangeDrawsAgain) {
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  // The changes add up, so their order matters: the fill amount shows only once the type is
  // Filled, and the text is hidden last because edits to a hidden label would not be visible.
  std::vector<Change> changes{
      {"move", [&] { image_->transform().SetAnchoredPosition({1, 0}); }},
      {"colour", [&] { image_->color = {0, 1, 0, 1}; }},
      {"fill", [&] { image_->type = Image::Type::Filled; }},
      {"amount", [&] { image_->fillAmount = 0.5f; }},
      {"text", [&] { text_->text = "Mochi!"; }},
      {"font size", [&] { text_->fontSize = 50; }},
      {"hidden", [&] { text_->gameObject().SetActive(false); }},
  };
  Draw();
  for (const Change& c : changes) {
    c.apply();
    EXPECT_TRUE(Draw()) << c.what;
    // The second draw shows that the change became the new baseline; without it, a renderer that
    // drew every frame would pass.
    EXPECT_FALSE(Draw()) << c.what;
  }
}

TEST_F(RendererRedrawTest, ResizedOutputDrawsAgain) {
  Draw();
  EXPECT_TRUE(renderer_.Draw(scene_.world(), scene_.engine().camera(), 540, 900, false));
}

TEST_F(RendererRedrawTest, StandInRasterIsReplacedOnALaterFrame) {
  // Over budget, a resized picture is drawn stretched; the next still frame must still be
  // drawn so the exact raster replaces it.
  assets_.Write("art/box.svg", test::SolidSvg(10, 10, "#ffffff"));
  image_->sprite = "art/box.svg";
  Draw();
  // Set after the first draw, so a raster exists that can be stretched to the new size.
  renderer_.SetResizeBudget(0);
  image_->transform().SetSizeDelta({300, 150});
  EXPECT_TRUE(Draw());
  // Nothing changed since the draw above, yet it must not be skipped while a stretched raster is
  // on screen.
  EXPECT_TRUE(Draw());
}

}  // namespace
}  // namespace engine
