/*
 * Feeds combinations of the command-line option, LC_ALL and LANG to app::DeviceLanguage and checks
 * that the first non-empty one decides, with English for any language other than Vietnamese.
 */
#include <gtest/gtest.h>

#include "app/device_language.h"

TEST(DeviceLanguage, TheOptionThenLcAllThenLangDecide) {
  struct Case {
    const char* option;
    const char* lcAll;
    const char* lang;
    const char* want;
  } cases[] = {
      {"", nullptr, "vi_VN.UTF-8", "Vietnamese"},
      {"", "vi_VN.UTF-8", "en_US.UTF-8", "Vietnamese"},
      {"", "en_GB.UTF-8", "vi_VN.UTF-8", "English"},  // LC_ALL wins over LANG
      {"", "", "vi", "Vietnamese"},                   // an empty LC_ALL counts as unset
      {"", nullptr, "fr_FR.UTF-8", "English"},
      {"", nullptr, nullptr, "English"},
      {"", nullptr, "C", "English"},
      {"vi", nullptr, "en_US.UTF-8", "Vietnamese"},
      {"en", "vi_VN.UTF-8", "vi_VN.UTF-8", "English"},
  };
  // Null means the variable is unset, so it prints as "-": streaming a null char pointer is
  // undefined.
  for (const Case& c : cases)
    EXPECT_EQ(app::DeviceLanguage(c.option, c.lcAll, c.lang), c.want)
        << c.option << " " << (c.lcAll ? c.lcAll : "-") << " " << (c.lang ? c.lang : "-");
}
