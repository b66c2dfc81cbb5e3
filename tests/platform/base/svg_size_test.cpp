/*
 * Checks the size that SvgIntrinsicSize reads from the root element of SVG text, from its width
 * and height, its viewBox or a mix of both. Each case pairs a text with the expected size, where
 * an empty size means that the text must be refused.
 */
#include "platform/base/svg_size.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct SizeCase {
  std::string svg;
  std::optional<Vec2> size;
};

// GoogleTest calls this to print a case; the cut keeps long markup out of the test output.
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.svg.substr(0, 40); }

class SvgSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SvgSize, ReadsTheRootElement) {
  const SizeCase& c = GetParam();
  auto got = SvgIntrinsicSize(c.svg);
  ASSERT_EQ(got.has_value(), c.size.has_value()) << c.svg;
  // Both sides are empty here, so the refusal was expected and there is nothing to compare.
  if (!got) return;
  EXPECT_NEAR(got->x, c.size->x, 1e-3f) << c.svg;
  EXPECT_NEAR(got->y, c.size->y, 1e-3f) << c.svg;
}

// One given side is scaled by the viewBox: width 40 with a 100 by 50 box gives a height of 40 * 50
// / 100 = 20. Points become pixels at 96 / 72, so 72pt is 96. Percentages fall back to the
// viewBox, and stroke-width must not be taken for width.
INSTANTIATE_TEST_SUITE_P(
    Files, SvgSize,
    ::testing::Values(
        SizeCase{R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="80"></svg>)", Vec2{200, 80}},
        SizeCase{R"(<svg width='64px' height='32px'/>)", Vec2{64, 32}},
        SizeCase{R"(<?xml version="1.0"?><!-- <svg width="1" height="1"> --><svg viewBox="0 0 300 150"></svg>)",
                 Vec2{300, 150}},
        SizeCase{R"(<svg viewBox="0,0,100,50" width="100%" height="100%"></svg>)", Vec2{100, 50}},
        SizeCase{R"(<svg width="40" viewBox="0 0 100 50"></svg>)", Vec2{40, 20}},
        SizeCase{R"(<svg stroke-width="3" height="30" viewBox="0 0 100 50"></svg>)", Vec2{60, 30}},
        SizeCase{R"(<svg width="72pt" height="36pt"></svg>)", Vec2{96, 48}},
        SizeCase{R"(<svgfoo width="10" height="10"/>)", std::nullopt},
        SizeCase{R"(<svg width="0" height="10"></svg>)", std::nullopt},
        SizeCase{"not an svg at all", std::nullopt}));

}  // namespace
}  // namespace engine
