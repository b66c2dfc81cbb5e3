/*
 * Holds the strtof-based float parser to the behaviour of std::from_chars over valid, malformed
 * and out-of-range text, and checks that BitCast copies bits unchanged.
 */
#include "platform/base/std_compat.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <string>

namespace {

// The real function, whole-string, as the parser promises to behave.
bool ByFromChars(const std::string& s, float& out) {
  float v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole text must be used up: "1 " parses as 1 but stops at the space, so it is refused.
  if (ec != std::errc() || p != s.data() + s.size()) return false;
  out = v;
  return true;
}

TEST(StdCompat, StrtofRoadAgreesWithFromChars) {
  const char* inputs[] = {"0",    "1",     "-1",    "3.25", ".5",  "5.",    "-0.0", "1e3",  "2.5E-3", "1e38",
                          "1e39", "-1e39", "",      "+1",   " 1",  "1 ",    "1e",   "-",    ".",      "0x10",
                          "1,5",  "abc",   "1.2.3", "\t2",  "7\n", "12345678.9", "0.1", "inf", "-inf", "nan"};
  for (const char* in : inputs) {
    // 42 is a marker that shows whether a failed parse wrote to its output.
    float a = 42, b = 42;
    bool okA = ByFromChars(in, a);
    bool okB = engine::detail::ParseFloatByStrtof(in, b);
    EXPECT_EQ(okA, okB) << "input '" << in << "'";
    // a == a is false for NaN, whose bits may differ between the two parsers. The other values are
    // compared bit by bit, which also tells -0.0 from 0.
    if (okA && okB && a == a) {
      EXPECT_EQ(engine::BitCast<std::uint32_t>(a), engine::BitCast<std::uint32_t>(b)) << in;
    }
    if (!okB) {
      EXPECT_EQ(b, 42) << "a failed parse changed the value for '" << in << "'";
    }
  }
}

TEST(StdCompat, BitCastKeepsTheBits) {
  EXPECT_EQ(engine::BitCast<std::uint32_t>(1.0f), 0x3f800000u);
  EXPECT_EQ(engine::BitCast<float>(0xc0000000u), -2.0f);
}

}  // namespace
