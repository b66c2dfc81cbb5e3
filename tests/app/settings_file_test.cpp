// The settings file: where it is looked for, what of it is kept, and the command line's
// switches laid over it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/settings_file.h"

// An absolute first argument is used as the config folder. A relative or empty one is ignored in
// favour of .config under the home folder, and with neither to go on the path is empty.
TEST(SettingsFile, FollowsTheConfigFolderRules) {
  EXPECT_EQ(app::SettingsPathFor("/x/cfg", "/home/kid"), "/x/cfg/purrloft/settings.json");
  EXPECT_EQ(app::SettingsPathFor("relative", "/home/kid"), "/home/kid/.config/purrloft/settings.json");
  EXPECT_EQ(app::SettingsPathFor("", "/home/kid"), "/home/kid/.config/purrloft/settings.json");
  EXPECT_EQ(app::SettingsPathFor("", ""), "");
}

// A bad part costs only itself: an unknown switch is dropped while its neighbour isTestAD stays,
// and a list in place of the switches leaves "other" alone. Only text that is no JSON object as a
// whole comes down to {}.
TEST(SettingsFile, KeepsWhatItCanAndSaysWhatItDropped) {
  struct Case {
    const char* text;
    const char* kept;  // the JSON kept
    const char* warning;  // part of the one warning, or "" for none
  } cases[] = {
      {R"({"switches": {"isTestCoin": true}, "remoteConfig": "rc.json"})",
       R"({"switches":{"isTestCoin":true},"remoteConfig":"rc.json"})", ""},
      {"{\"switches\": {\"isTestCoin\": tru", "{}", "is not JSON"},
      {"[1, 2]", "{}", "is not a JSON object"},
      {R"({"switches": ["isTestCoin"], "other": 1})", R"({"other":1})", "\"switches\" is not an object"},
      {R"({"switches": {"isTestCoins": true, "isTestAD": true}})", R"({"switches":{"isTestAD":true}})",
       "unknown switch isTestCoins"},
      {R"({"switches": {"isDisableLog": "yes"}})", R"({"switches":{}})", "isDisableLog is not true or false"},
  };
  for (auto& c : cases) {
    app::GameSettings s = app::ParseSettings(c.text, "settings.json");
    EXPECT_EQ(s.json.dump(), c.kept) << c.text;
    if (*c.warning) {
      // Stops the test here when there is no warning, since the next lines read element 0.
      ASSERT_EQ(s.warnings.size(), 1u) << c.text;
      EXPECT_NE(s.warnings[0].find(c.warning), std::string::npos) << s.warnings[0];
      EXPECT_NE(s.warnings[0].find("settings.json"), std::string::npos) << "names the file";
    } else {
      EXPECT_TRUE(s.warnings.empty()) << c.text;
    }
  }
}

TEST(SettingsFile, CommandLineSwitchesWinOverTheFile) {
  auto path = std::filesystem::temp_directory_path() / "purrloft-settings-test.json";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before LoadGameSettings reads it.
  std::ofstream(path) << R"({"switches": {"isTestCoin": true, "isTestAD": true}, "other": 2})";
  app::Options o;
  o.settingsPath = path.string();
  // One switch contradicts the file and one is new to it. The merged text therefore shows
  // isTestCoin turned to false in place, isTestAD untouched and isMarketing added at the end.
  o.switches = {{"isTestCoin", false}, {"isMarketing", true}};
  app::GameSettings s = app::LoadGameSettings(o);
  EXPECT_EQ(s.json.dump(), R"({"switches":{"isTestCoin":false,"isTestAD":true,"isMarketing":true},"other":2})");

  o.settingsPath = (std::filesystem::temp_directory_path() / "purrloft-settings-missing.json").string();
  // Without this reset the switches from the first half would be laid over the missing file, and
  // the result could not be {}.
  o.switches = {};
  s = app::LoadGameSettings(o);
  EXPECT_EQ(s.json.dump(), "{}") << "a missing file is normal";
  EXPECT_TRUE(s.warnings.empty());
  std::filesystem::remove(path);
}
