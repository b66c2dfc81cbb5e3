/*
 * Checks line breaking, alignment and the splitting of text into runs, without any real font.
 * FakeMetrics gives LayoutText fixed widths and picks the face for each code point, so expected
 * positions can be worked out by hand. Tests pass spans in, then look at the returned block's
 * lines, runs and sizes; the wrapping cases share one parameterised body. The last test covers the
 * UTF-8 decoder that the fake metrics also use to step through strings.
 */
#include "platform/render/text_layout.h"

#include <gtest/gtest.h>

#include "platform/render/utf8.h"

namespace engine {
namespace {

// Every code point is 10 wide, emoji (the cat face) 20, bold 12; lines are 20 tall.
class FakeMetrics : public TextMetrics {
 public:
  // The width depends on the face passed in, not on the character, so a run measured with the
  // wrong face gives a wrong position.
  float Width(std::string_view s, FontFace face) override {
    float w = 0;
    for (std::size_t i = 0; i < s.size();) {
      char32_t cp = NextCodePoint(s, i);
      // The variation selector adds no width, so a cat followed by it still measures 20.
      if (cp == 0xFE0F) continue;
      w += face == FontFace::Emoji ? 20 : face == FontFace::Bold ? 12 : 10;
    }
    return w;
  }
  float LineHeight() override { return 20; }
  FontFace FaceFor(char32_t cp, bool bold) override {
    // Tested before bold, so a bold cat keeps the emoji face. U+FE0F itself gets a text face here,
    // which means LayoutText must keep it with the glyph before it.
    if (cp == 0x1F431) return FontFace::Emoji;
    return bold ? FontFace::Bold : FontFace::Regular;
  }
};

// Joins the runs of each line, so comparisons of line breaks do not depend on how a line was split
// into runs.
std::vector<std::string> LineTexts(const TextBlock& b) {
  std::vector<std::string> out;
  for (const TextLine& l : b.lines) {
    std::string s;
    for (const TextRun& r : l.runs) s += r.text;
    out.push_back(s);
  }
  return out;
}

// One span that is neither bold nor coloured: the first flag is bold, the second says whether the
// colour counts.
std::vector<TextSpan> Spans(std::string text) { return {{std::move(text), false, false, {}}}; }

struct WrapCase {
  std::string text;
  float wrap;
  std::vector<std::string> lines;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the failing case
// readably.
void PrintTo(const WrapCase& c, std::ostream* os) { *os << '"' << c.text << "\" wrap " << c.wrap; }

class TextWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(TextWrap, BreaksBetweenWordsToFitTheWidth) {
  FakeMetrics m;
  const WrapCase& c = GetParam();
  TextBlock b = LayoutText(Spans(c.text), m, c.wrap, 0);
  EXPECT_EQ(LineTexts(b), c.lines) << c.text;
  for (const TextLine& l : b.lines) {
    // A wrap of 0 means no limit, so there is no width to compare with.
    if (c.wrap > 0) {
      EXPECT_LE(l.width, c.wrap) << c.text;
    }
  }
  EXPECT_FLOAT_EQ(b.height, 20.0f * c.lines.size());
}

// At 10 per code point "aaa bbb" is 70 wide: it fits in 75 and 70 but not in 69. A width of 35
// holds three letters of the long word. "ab abcdefgh" at 40 first moves the long word to its own
// line, then cuts it into fours. "Đi ngủ" is six code points, 60 wide, though it takes nine bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextWrap,
    ::testing::Values(WrapCase{"aaa bbb ccc", 0, {"aaa bbb ccc"}},           // no wrapping
                      WrapCase{"aaa bbb ccc", 75, {"aaa bbb", "ccc"}},
                      WrapCase{"aaa bbb ccc", 70, {"aaa bbb", "ccc"}},       // exactly fits
                      WrapCase{"aaa bbb ccc", 69, {"aaa", "bbb", "ccc"}},
                      WrapCase{"abcdefghij", 35, {"abc", "def", "ghi", "j"}},  // one long word is cut
                      WrapCase{"ab abcdefgh", 40, {"ab", "abcd", "efgh"}},
                      WrapCase{"one\ntwo", 0, {"one", "two"}},
                      WrapCase{"a\n\nb", 0, {"a", "", "b"}},
                      WrapCase{"  indented", 0, {"  indented"}},             // leading spaces kept
                      WrapCase{"aaa    bbb", 50, {"aaa", "bbb"}},            // spaces at a wrap dropped
                      WrapCase{"Đi ngủ thôi", 60, {"Đi ngủ", "thôi"}}));      // code points, not bytes

TEST(TextLayout, EmptyTextHasNoLines) {
  FakeMetrics m;
  TextBlock b = LayoutText({}, m, 100, 0);
  // No spans give no lines at all, unlike the blank line between two newlines, which counts
  // towards the height.
  EXPECT_TRUE(b.lines.empty());
  EXPECT_EQ(b.height, 0);
}

TEST(TextLayout, AlignmentShiftsShorterLines) {
  FakeMetrics m;
  for (float align : {0.0f, 0.5f, 1.0f}) {
    // "aaaa bb" is 70 wide and breaks at 45 into lines of 40 and 20. The block is as wide as its
    // longest line, 40 rather than 45, so the second line shifts by (40 - 20) * align: 0, 10 or
    // 20.
    TextBlock b = LayoutText(Spans("aaaa bb"), m, 45, align);
    ASSERT_EQ(b.lines.size(), 2u);
    EXPECT_FLOAT_EQ(b.width, 40);
    EXPECT_FLOAT_EQ(b.lines[0].runs[0].x, 0);
    EXPECT_FLOAT_EQ(b.lines[1].runs[0].x, 20 * align) << align;
  }
}

TEST(TextLayout, SpansBecomeRunsWithTheirColoursAndPositions) {
  FakeMetrics m;
  std::vector<TextSpan> spans{{"ab ", false, false, {}}, {"cd", true, true, {1, 0, 0, 1}}, {" e", false, false, {}}};
  TextBlock b = LayoutText(spans, m, 0, 0);
  ASSERT_EQ(b.lines.size(), 1u);
  const auto& runs = b.lines[0].runs;
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[1].text, "cd");
  EXPECT_EQ(runs[1].face, FontFace::Bold);
  EXPECT_TRUE(runs[1].hasColor);
  // "ab " takes 3 * 10 = 30, bold "cd" adds 2 * 12 to reach 54, and " e" adds 20 for a line width
  // of 74.
  EXPECT_FLOAT_EQ(runs[1].x, 30);
  EXPECT_FLOAT_EQ(runs[2].x, 54);
  EXPECT_FLOAT_EQ(b.lines[0].width, 74);
}

TEST(TextLayout, EmojiGoToTheirOwnFaceWithTheirModifiers) {
  FakeMetrics m;
  TextBlock b = LayoutText(Spans("hi \U0001F431\uFE0F!"), m, 0, 0);
  ASSERT_EQ(b.lines.size(), 1u);
  const auto& runs = b.lines[0].runs;
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[1].face, FontFace::Emoji);
  EXPECT_EQ(runs[1].text, "\U0001F431\uFE0F");
  // "hi " is 30 and the cat with its selector 20, so the exclamation mark starts at 50.
  EXPECT_FLOAT_EQ(runs[2].x, 50);
}

TEST(TextLayout, RunsMayJoinGlyphsOfDifferentSpans) {
  FakeMetrics m;
  // Bold does not change the emoji face, so both cats share a run though they come from two
  // spans (two separate strings).
  std::vector<TextSpan> spans{{"\U0001F431", true, false, {}}, {"\U0001F431\r\nok", false, false, {}}};
  TextBlock b = LayoutText(spans, m, 0, 0);
  // The carriage return is dropped with the newline and shows up in neither line.
  EXPECT_EQ(LineTexts(b), (std::vector<std::string>{"\U0001F431\U0001F431", "ok"}));
  ASSERT_FALSE(b.lines.empty());
  EXPECT_EQ(b.lines[0].runs.size(), 1u);
  EXPECT_FLOAT_EQ(b.lines[0].width, 40);
}

TEST(TextLayout, WrapMeasuresEmojiAtTheirWidth) {
  FakeMetrics m;
  // "aa" (20) + space (10) + two cats (40) = 70 > 60: the cats go to the next line.
  TextBlock b = LayoutText(Spans("aa \U0001F431\U0001F431"), m, 60, 0);
  EXPECT_EQ(LineTexts(b), (std::vector<std::string>{"aa", "\U0001F431\U0001F431"}));
}

TEST(Utf8, MalformedBytesAdvanceOneAtATime) {
  std::string s = "a\xC3";  // a lead byte with its continuation missing
  std::size_t pos = 0;
  EXPECT_EQ(NextCodePoint(s, pos), U'a');
  EXPECT_EQ(NextCodePoint(s, pos), char32_t(0xFFFD));
  EXPECT_EQ(pos, s.size());
  std::string v = "ữ";
  // The decoder reads from pos and advances it, so it must go back to 0 for a new string. This
  // letter is three bytes long but one code point.
  pos = 0;
  EXPECT_EQ(NextCodePoint(v, pos), char32_t(0x1EEF));
}

}  // namespace
}  // namespace engine
