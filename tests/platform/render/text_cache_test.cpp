/*
 * Checks how drawn text is cached as textures and how font files are found and opened. The fixture
 * builds a software render target, a font library over the machine's fonts and a cache that uses
 * both. Its tests ask for a text, often change one property and ask again, then compare texture
 * pointers and the count of rasterisations to see whether the first result was reused. The
 * remaining tests work on the font library and the file search directly. Tests that need a font
 * the machine lacks are skipped, not failed.
 */
#include "platform/render/text_cache.h"

#include <gtest/gtest.h>

#include "platform/base/log.h"
#include "platform/render/text_rasterizer.h"
#include "platform/render/utf8.h"
#include "render_test_support.h"

namespace engine {
namespace {

class TextCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetCurrent(&log_);
    if (files_.regular.empty()) GTEST_SKIP() << "no DejaVu Sans on this machine";
  }
  // GoogleTest calls this even after a skip in SetUp, and before the members are destroyed, so the
  // current log is cleared while log_ still exists.
  void TearDown() override { Log::SetCurrent(nullptr); }

  // The layout size is fixed at 48, so px sets the scale: the default 24 is half scale, and the
  // wrap width of 600 layout pixels then covers 300 texture pixels.
  TextRequest Request(std::string_view text, int px = 24) {
    TextRequest r;
    r.text = text;
    r.pixelSize = px;
    r.fontSize = 48;
    r.wrapWidth = 600;
    return r;
  }

  // Members are built in this order: fonts_ needs files_, and cache_ needs both the renderer and
  // fonts_. Destruction runs in reverse, so the cache goes before the renderer it was given.
  Log log_;
  FontFiles files_ = FindSystemFonts();
  test::SoftwareTarget target_;
  FontLibrary fonts_{files_};
  TextCache cache_{target_.renderer.get(), fonts_};
};

TEST_F(TextCacheTest, SameTextAndSizeIsDrawnOnce) {
  TextTexture a = cache_.Get(Request("Xin chào"));
  // The new frame between the two requests shows that an entry outlives the frame that made it.
  cache_.BeginFrame();
  TextTexture b = cache_.Get(Request("Xin chào"));
  ASSERT_NE(a.texture, nullptr);
  EXPECT_EQ(a.texture, b.texture);
  EXPECT_EQ(cache_.RasterCount(), 1);
  EXPECT_TRUE(a.tinted);
}

TEST_F(TextCacheTest, PlainTextIsTintedSoAColourChangeNeedsNoNewTexture) {
  TextRequest r = Request("Coins");
  cache_.Get(r);
  r.color = {1, 0, 0, 0.5f};
  TextTexture t = cache_.Get(r);
  EXPECT_TRUE(t.tinted);
  EXPECT_EQ(cache_.RasterCount(), 1);
}

TEST_F(TextCacheTest, MarkupColoursAreBakedSoTheBaseColourIsPartOfTheKey) {
  TextRequest r = Request("a <color=#ff0000>b</color>");
  TextTexture first = cache_.Get(r);
  EXPECT_FALSE(first.tinted);
  // Only the "a " outside the tag takes the base colour, but it shares a texture with the red "b",
  // so a new base colour needs new pixels.
  r.color = {0, 0, 1, 1};
  TextTexture second = cache_.Get(r);
  EXPECT_NE(first.texture, second.texture);
  EXPECT_EQ(cache_.RasterCount(), 2);
}

TEST_F(TextCacheTest, NewPixelSizeIsANewTextureOfTheRightScale) {
  TextTexture small = cache_.Get(Request("Mochi", 24));
  TextTexture big = cache_.Get(Request("Mochi", 48));
  EXPECT_NE(small.texture, big.texture);
  EXPECT_EQ(big.pixelSize, 48);
  EXPECT_NEAR(float(big.width) / small.width, 2.0f, 0.15f);
}

TEST_F(TextCacheTest, OutlineAddsPaddingAndIsBaked) {
  TextRequest r = Request("Lv 3");
  r.outlineColor = {0, 0, 0, 1};
  r.outlineWidth = 4;  // layout pixels: 2 at half scale
  TextTexture t = cache_.Get(r);
  EXPECT_EQ(t.padding, 2);
  EXPECT_FALSE(t.tinted);
}

TEST_F(TextCacheTest, WrappingFollowsTheLayoutWidthAtAnySize) {
  // The same layout width gives the same line count at half and full scale.
  TextRequest r = Request("một hai ba bốn năm sáu bảy tám chín mười", 24);
  // 300 layout pixels are 150 texture pixels at size 24 and 300 at size 48, so both sizes should
  // break at the same words and the height should simply double.
  r.wrapWidth = 300;
  TextTexture half = cache_.Get(r);
  r.pixelSize = 48;
  TextTexture full = cache_.Get(r);
  ASSERT_NE(half.texture, nullptr);
  EXPECT_GT(half.height, 24 * 2);  // wrapped onto several lines
  EXPECT_NEAR(float(full.height) / half.height, 2.0f, 0.2f);
}

TEST_F(TextCacheTest, EmptyTextDrawsNothing) {
  EXPECT_EQ(cache_.Get(Request("")).texture, nullptr);
  EXPECT_EQ(cache_.RasterCount(), 0);
}

TEST_F(TextCacheTest, EmojiUseTheColourFontAndAreNotTinted) {
  if (files_.emoji.empty()) GTEST_SKIP() << "no colour emoji font on this machine";
  // The plain " x3" shares the texture with the emoji, and one colour glyph is enough to make the
  // whole texture untinted.
  TextTexture t = cache_.Get(Request("\U0001F355 x3"));
  ASSERT_NE(t.texture, nullptr);
  EXPECT_FALSE(t.tinted);
}

TEST(FontLibrary, FindsAFaceWithEveryVietnameseLetter) {
  Log log;
  Log::SetCurrent(&log);
  FontFiles files = FindSystemFonts();
  if (files.regular.empty()) GTEST_SKIP() << "no DejaVu Sans on this machine";
  FontLibrary fonts(files);
  const char* letters = "ĂÂĐÊÔƠƯăâđêôơư àáảãạ ằắẳẵặ ầấẩẫậ èéẻẽẹ ềếểễệ ìíỉĩị òóỏõọ ồốổỗộ ờớởỡợ ùúủũụ ừứửữự ỳýỷỹỵ";
  std::string s(letters);
  for (std::size_t pos = 0; pos < s.size();) {
    // NextCodePoint moves pos past the letter, so the start is kept to cut that letter's bytes out
    // for the failure message.
    std::size_t at = pos;
    char32_t cp = NextCodePoint(s, pos);
    if (cp == ' ') continue;
    EXPECT_TRUE(fonts.Provides(FontFace::Regular, cp)) << s.substr(at, pos - at);
    EXPECT_TRUE(fonts.Provides(FontFace::Bold, cp)) << s.substr(at, pos - at);
  }
  Log::SetCurrent(nullptr);
}

TEST(FontLibrary, MissingFontFilesWarnOnceAndGiveNoFont) {
  Log log;
  Log::SetCurrent(&log);
  {
    FontLibrary fonts(FontFiles{"/nonexistent/a.ttf", "", ""});
    // Regular is asked for at sizes 20, 30, 31 and 32, some of them repeatedly, so a warning given
    // per size or per call would push the count above two.
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(fonts.Get(FontFace::Regular, 20), nullptr);
      EXPECT_EQ(fonts.Get(FontFace::Regular, 30 + i), nullptr);
      EXPECT_EQ(fonts.Get(FontFace::Emoji, 20), nullptr);
    }
    test::SoftwareTarget target;
    TextCache cache(target.renderer.get(), fonts);
    TextRequest r;
    r.text = "hello";
    r.pixelSize = 20;
    EXPECT_EQ(cache.Get(r).texture, nullptr);
  }
  int warnings = 0;
  for (const LogEntry& e : log.Entries()) warnings += e.level == LogLevel::Warning;
  EXPECT_EQ(warnings, 2);  // the text font, the emoji font
  Log::SetCurrent(nullptr);
}

TEST(FontLocator, FindsTheFirstExistingFile) {
  test::ScratchAssets dir;
  dir.Write("b/Font.ttf", "x");
  // Neither name exists in the first folder and only the second name exists in the other, so the
  // search has to go through both lists. When nothing matches, the result is an empty string.
  EXPECT_EQ(FindFontFile({dir.dir() + "/a", dir.dir() + "/b"}, {"Other.ttf", "Font.ttf"}), dir.dir() + "/b/Font.ttf");
  EXPECT_EQ(FindFontFile({dir.dir() + "/a"}, {"Font.ttf"}), "");
}

}  // namespace
}  // namespace engine
