// Error messages quote a short, printable start of what the user wrote.
#include <gtest/gtest.h>

#include <string>

#include "app/excerpt.h"
#include "app/script.h"

// "a" then `n` two-byte characters (é).
std::string Accents(int n) {
  std::string s = "a";
  for (int i = 0; i < n; ++i) s += "\xc3\xa9";
  return s;
}

TEST(Excerpt, KeepsShortTextAndCutsLongText) {
  struct Case {
    std::string text;
    std::string excerpt;
  } cases[] = {
      {"frames", "frames"},
      {std::string(40, 'a'), std::string(40, 'a')},
      {std::string(41, 'a'), std::string(40, 'a') + "..."},
      // The 20th accent would end at byte 41: the cut falls before it, never inside it.
      {Accents(30), Accents(19) + "..."},
      {"tab\there\x7f\x1b[2J", "tab?here??[2J"},
  };
  for (auto& c : cases) EXPECT_EQ(app::Excerpt(c.text), c.excerpt) << c.text;
}

TEST(Excerpt, AHugeScriptLineIsQuotedShort) {
  std::string error;
  EXPECT_FALSE(app::ParseLine(std::string(1'000'000, 'z'), 1, error));
  EXPECT_LT(error.size(), 80u) << error.substr(0, 200);
  EXPECT_NE(error.find("unknown command \"zzz"), std::string::npos) << error.substr(0, 200);
  EXPECT_FALSE(app::ParseLine("wait " + std::string(100000, '9'), 1, error));
  EXPECT_LT(error.size(), 80u) << error.substr(0, 200);
}
