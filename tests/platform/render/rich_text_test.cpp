/*
 * Checks how text with markup is split into spans that carry a piece of text, a bold flag and
 * possibly a colour. A table compares the whole span list for each input, so order, split points
 * and styles all count; the other tests cover markup switched off, bold set on the element, and
 * the colour parser. One rule runs through the table: a tag works only when it is known, well
 * formed and matched, and otherwise stays in the text as typed.
 */
#include "platform/render/rich_text.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0, 1};

TextSpan Plain(std::string text, bool bold = false) { return {std::move(text), bold, false, {}}; }
TextSpan Colored(std::string text, Color c, bool bold = false) { return {std::move(text), bold, true, c}; }

struct MarkupCase {
  std::string name;
  std::string input;
  std::vector<TextSpan> spans;
};

void PrintTo(const MarkupCase& c, std::ostream* os) { *os << c.name; }

class RichTextMarkup : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(RichTextMarkup, SplitsIntoStyledSpans) {
  const MarkupCase& c = GetParam();
  EXPECT_EQ(ParseRichText(c.input, true), c.spans) << c.input;
}

// Styles nest: in "nested", y keeps the outer bold and adds green, and z is back to bold alone. A
// rejected tag joins the text around it, so "a</color>b" is one span and not three. With two
// opening tags and one close, the close pairs with the nearer one and the first is shown.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextMarkup,
    ::testing::Values(
        MarkupCase{"plain", "Xin chào!", {Plain("Xin chào!")}},
        MarkupCase{"colour", "Coins: <color=#ff0000>120</color> left",
                   {Plain("Coins: "), Colored("120", kRed), Plain(" left")}},
        MarkupCase{"bold", "a <b>big</b> cat", {Plain("a "), Plain("big", true), Plain(" cat")}},
        MarkupCase{"nested", "<b>x<color=#00ff00>y</color>z</b>",
                   {Plain("x", true), Colored("y", {0, 1, 0, 1}, true), Plain("z", true)}},
        MarkupCase{"inner colour wins", "<color=red>a<color=#0000ff>b</color>c</color>",
                   {Colored("a", kRed), Colored("b", {0, 0, 1, 1}), Colored("c", kRed)}},
        MarkupCase{"alpha and quotes", "<color=\"#ff000080\">half</color>", {Colored("half", {1, 0, 0, 128 / 255.0f})}},
        MarkupCase{"upper case tags", "<B>yes</B>", {Plain("yes", true)}},
        MarkupCase{"unclosed tag shown", "<b>oops", {Plain("<b>oops")}},
        MarkupCase{"stray close shown", "a</color>b", {Plain("a</color>b")}},
        MarkupCase{"unknown tag shown", "<i>hi</i>", {Plain("<i>hi</i>")}},
        MarkupCase{"bad colour shown", "<color=#zzzzzz>x</color>", {Plain("<color=#zzzzzz>x</color>")}},
        MarkupCase{"lone angle bracket", "3 < 5 and <b>ok</b>", {Plain("3 < 5 and "), Plain("ok", true)}},
        MarkupCase{"no closing bracket", "<color=#ff0000", {Plain("<color=#ff0000")}},
        MarkupCase{"one unmatched of two", "<b><b>x</b>", {Plain("<b>"), Plain("x", true)}},
        MarkupCase{"empty", "", {}}),
    [](const ::testing::TestParamInfo<MarkupCase>& info) {
      // GoogleTest takes only letters, digits and underscores in these names, so "inner colour
      // wins" becomes "inner_colour_wins". The names must still differ after that.
      std::string n = info.param.name;
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST(RichText, OffKeepsTagsAsCharacters) {
  EXPECT_EQ(ParseRichText("<b>x</b>", false), std::vector<TextSpan>{Plain("<b>x</b>")});
}

TEST(RichText, ElementBoldAppliesToEverySpan) {
  // The last argument is the element's own bold; the markup here has no bold tag, so the flag can
  // come from nowhere else.
  auto spans = ParseRichText("a<color=#ff0000>b</color>", true, true);
  ASSERT_EQ(spans.size(), 2u);
  EXPECT_TRUE(spans[0].bold);
  EXPECT_TRUE(spans[1].bold);
}

TEST(RichText, MarkupColours) {
  // The short form doubles each digit, so f is ff, or 1. In the eight-digit form below the last
  // pair is alpha, and colour names ignore case.
  EXPECT_EQ(ParseMarkupColor("#fff"), (Color{1, 1, 1, 1}));
  EXPECT_EQ(ParseMarkupColor("#00ff0000"), (Color{0, 1, 0, 0}));
  EXPECT_EQ(ParseMarkupColor("Yellow"), (Color{1, 1, 0, 1}));
  EXPECT_FALSE(ParseMarkupColor("#12345"));
  EXPECT_FALSE(ParseMarkupColor("nope"));
  EXPECT_FALSE(ParseMarkupColor(""));
}

}  // namespace
}  // namespace engine
