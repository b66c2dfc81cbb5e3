// The command line refuses what would play the wrong thing or write the wrong save, and says
// why in one short line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/options.h"

namespace {

// The program name goes in before any pointer is taken, because a later insert could move the
// strings and leave argv dangling. The strings belong to this call's own copy of args and die on
// return, so the parsed options must hold copies, not pointers into argv.
std::optional<app::Options> Parse(std::vector<std::string> args, std::string& error) {
  args.insert(args.begin(), "purrloft");
  // Unlike the argv given to main, this one has no null pointer after the last argument, so the
  // count is the parser's only end mark.
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  return app::ParseOptions(int(argv.size()), argv.data(), error);
}

}  // namespace

// A value left out and a value given as "" are separate rows, since an empty string still counts
// as an argument: "--language" alone gets "needs en or vi", while "--language" with "" gets "not
// en or vi".
TEST(Options, BadOptionsNameWhatIsWrong) {
  // A directory that is sure to exist, so the folder rows fail for being folders and not for being
  // missing. The "no such file" rows append names that must stay absent from it.
  const std::string folder = std::filesystem::temp_directory_path().string();
  struct Case {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      // An empty --store would fall back to the player's real save.
      {{"--headless", "--store", ""}, "--store needs a file name"},
      {{"--headless", "--store", folder}, "is a folder, not a save file"},
      {{"--headless", "--script", folder}, "is a folder, not a script"},
      {{"--headless", "--script", ""}, "--script needs a file"},
      {{"--scene", "../Loading"}, "--scene: not a scene name"},
      {{"--scene", "scenes/Home"}, "--scene: not a scene name"},
      {{"--scene", "/etc/passwd"}, "--scene: not a scene name"},
      {{"--scene", ""}, "--scene: not a scene name"},
      {{"--language", "fr"}, "--language: not en or vi"},
      {{"--language", "VI"}, "--language: not en or vi"},
      {{"--language", ""}, "--language: not en or vi"},
      {{"--language"}, "--language needs en or vi"},
      {{"--clock", "yesterday"}, "--clock: not a time"},
      {{"--seed", "-1"}, "--seed: not a number"},
      {{"--frames", "0"}, "--frames: not a positive number"},
      {{"--store"}, "--store needs a file"},
      {{"--fly"}, "unknown option --fly"},
      {{"--remote-config", ""}, "--remote-config needs a file name"},
      {{"--remote-config", folder}, "is a folder, not a settings file"},
      {{"--remote-config", folder + "/no-such-remote.json"}, "--remote-config: no such file"},
      {{"--remote-config"}, "--remote-config needs a file"},
      {{"--remote-config-fail", "network"}, "--remote-config-fail: not dependency or fetch"},
      {{"--remote-config-fail", ""}, "--remote-config-fail: not dependency or fetch"},
      {{"--remote-config-fail"}, "--remote-config-fail needs dependency or fetch"},
      {{"--settings", ""}, "--settings needs a file name"},
      {{"--settings", folder}, "is a folder, not a settings file"},
      {{"--settings", folder + "/purrloft-no-such-settings.json"}, "--settings: no such file"},
      {{"--switch", "isTestCoins"}, "--switch: not a developer switch"},
      {{"--switch", "isTestCoin=yes"}, "--switch: not a developer switch"},
      {{"--switch", "=on"}, "--switch: not a developer switch"},
      {{"--switch"}, "--switch needs a switch"},
      {{"--headless", "--frames", "60"}, "--frames is for the window"},
  };
  for (auto& c : cases) {
    std::string error;
    EXPECT_FALSE(Parse(c.args, error)) << c.message;
    // Matched as a part of the whole message, so a row may give just the wording that matters and
    // leave out the quoted path.
    EXPECT_NE(error.find(c.message), std::string::npos) << c.message << " -> " << error;
  }
}

// The scene name mixes capitals, an underscore, a hyphen and a digit, which must pass where
// slashes and dots are refused. The lone "-" must be taken as the value of --script, not as an
// unknown option.
TEST(Options, GoodOptionsAreKept) {
  std::string error;
  auto o = Parse({"--headless", "--store", "/tmp/purrloft-options.sqlite", "--scene", "Cat_Showcase-2", "--script", "-",
                  "--seed", "7", "--clock", "2026-03-01T08:00:00", "--language", "vi"},
                 error);
  // Stops the test on a refusal, because the checks below read through the optional.
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->storePath, "/tmp/purrloft-options.sqlite");
  EXPECT_EQ(o->scene, "Cat_Showcase-2");
  EXPECT_EQ(o->language, "vi");
  EXPECT_EQ(o->script, "-");
  EXPECT_EQ(o->seed, 7u);
  EXPECT_EQ(o->clock, engine::DateTime::Parse("2026-03-01T08:00:00"));
}

// The file has to be there before parsing, as a missing one is refused. The failure option is
// tried after and before the file to show that their order does not matter, and leaving it out
// must give None.
TEST(Options, RemoteConfigOptionsAreKept) {
  const std::string file = (std::filesystem::temp_directory_path() / "purrloft-options-remote.json").string();
  { std::ofstream(file) << "{}"; }
  struct Case {
    std::vector<std::string> args;
    app::RemoteConfigFail fail;
  } cases[] = {
      {{"--remote-config", file}, app::RemoteConfigFail::None},
      {{"--remote-config", file, "--remote-config-fail", "dependency"}, app::RemoteConfigFail::Dependency},
      {{"--remote-config-fail", "fetch", "--remote-config", file}, app::RemoteConfigFail::Fetch},
  };
  for (auto& c : cases) {
    std::string error;
    auto o = Parse(c.args, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->remoteConfig, file);
    EXPECT_EQ(o->remoteConfigFail, c.fail);
  }
  std::filesystem::remove(file);
}

// The message must keep the start of the argument yet stay under 80 characters, though 100,002
// went in.
TEST(Options, AHugeArgumentIsQuotedShort) {
  std::string error;
  EXPECT_FALSE(Parse({"--" + std::string(100000, 'x')}, error));
  EXPECT_LT(error.size(), 80u) << error;
  EXPECT_NE(error.find("unknown option --xxx"), std::string::npos) << error;
}

// A bare switch name means on, the same as "=on". The whole list is compared, so repeated --switch
// options must add up in the order given, and a switch turned off is kept as false, not dropped.
TEST(Options, SwitchesAndTheSettingsFile) {
  std::string error;
  auto o = Parse({"--switch", "isTestCoin", "--switch", "isDisableLog=off", "--switch", "isMarketing=on"}, error);
  ASSERT_TRUE(o) << error;
  std::vector<std::pair<std::string, bool>> want = {{"isTestCoin", true}, {"isDisableLog", false}, {"isMarketing", true}};
  EXPECT_EQ(o->switches, want);

  const std::string file = (std::filesystem::temp_directory_path() / "purrloft-options-settings.json").string();
  // The unnamed stream closes at the end of this statement, so the file is complete before Parse
  // looks for it.
  std::ofstream(file) << "{}";
  o = Parse({"--settings", file}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->settingsPath, file);
  std::filesystem::remove(file);
}
