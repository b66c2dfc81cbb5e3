// The analytics manager played through the headless driver: the remote paths chosen by the
// command line, the events in the dump and in the file beside the save.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/driver.h"
#include "app/local_services.h"
#include "app/script.h"
#include "core/game_utils.h"
#include "services/analytics/analytics_manager.h"

namespace {

namespace fs = std::filesystem;

// A folder per test for the save and the remote file, emptied before use in case an earlier run
// left files and removed at the end. Declare it before the driver: locals are destroyed in reverse
// order, so the driver is gone before its folder is.
struct Paths {
  fs::path dir;
  std::string store, remote;
  explicit Paths(const char* name) {
    dir = fs::temp_directory_path() / (std::string("purrloft-analytics-driver-") + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    store = (dir / "store.sqlite").string();
    remote = (dir / "remote.json").string();
  }
  ~Paths() { fs::remove_all(dir); }
};

app::Options OptionsFor(const Paths& p, std::string remote, app::RemoteConfigFail fail) {
  app::Options o;
  o.headless = true;
  o.storePath = p.store;
  o.clock = engine::DateTime::Parse("2026-03-01T08:00:00");
  o.scene = "AnalyticsCheck";
  o.remoteConfig = std::move(remote);
  o.remoteConfigFail = fail;
  return o;
}

// Returns nothing while the run goes on and a status when a line stops it. A line that does not
// parse returns 2, so it cannot pass for one that ran.
std::optional<int> Do(app::Driver& d, const std::string& line) {
  std::string error;
  auto cmd = app::ParseLine(line, 1, error);
  EXPECT_TRUE(cmd) << line << ": " << error;
  return cmd ? d.Execute(*cmd) : 2;
}

}  // namespace

TEST(AnalyticsDriver, TheCommandLineChoosesTheRemotePath) {
  Paths p("paths");
  std::ofstream(p.remote) << R"({"AB_TEST_CONFIG_GAMEPLAY": 0, "AdSetting_time_normal": 45})";
  // Without a file the remote value is 1, and the file says 0, which turns IsProgressState off, so
  // the flag tells which was used. In both failure cases the file is there but the flag stays
  // true, so its 0 was not applied.
  struct Case {
    const char* what;
    bool withFile;
    app::RemoteConfigFail fail;
    const char* expects;
  } cases[] = {
      {"default", false, app::RemoteConfigFail::None,
       "expect analytics.fetch == \"success\"\nexpect flags.IsProgressState == true\n"
       "expect analytics.remote.AB_TEST_CONFIG_GAMEPLAY == \"1\"\n"},
      {"fetched", true, app::RemoteConfigFail::None,
       "expect analytics.fetch == \"success\"\nexpect flags.IsProgressState == false\n"
       "expect analytics.remote.AB_TEST_CONFIG_GAMEPLAY == \"0\"\n"},
      {"dependency failure", true, app::RemoteConfigFail::Dependency,
       "expect analytics.available == false\nexpect analytics.fetch == \"none\"\n"
       "expect flags.IsProgressState == true\n"},
      {"fetch failure", true, app::RemoteConfigFail::Fetch,
       "expect analytics.available == true\nexpect analytics.fetch == \"failure\"\n"
       "expect flags.IsProgressState == true\n"},
  };
  for (auto& c : cases) {
    std::ostringstream out, err;
    app::Driver d(OptionsFor(p, c.withFile ? p.remote : "", c.fail), out, err);
    // Each case, failures included, must be answered within ten frames. A failed expect gives a
    // status other than 0, so one check of the status covers them all.
    std::istringstream script(std::string("frames 10\nexpect analytics.answered == true\n") + c.expects + "quit\n");
    EXPECT_EQ(d.Run(script), 0) << c.what << ": " << err.str();
  }
}

TEST(AnalyticsDriver, TheSettingsFileNamesTheRemoteFileWhenTheCommandLineDoesNot) {
  Paths p("settings");
  std::ofstream(p.remote) << R"({"AB_TEST_CONFIG_GAMEPLAY": 0})";
  const std::string other = (p.dir / "other.json").string();
  std::ofstream(other) << R"({"AB_TEST_CONFIG_GAMEPLAY": 2})";
  const std::string settings = (p.dir / "settings.json").string();
  std::ofstream(settings) << engine::Json{{"remoteConfig", p.remote}}.dump();
  // Each source has its own value: 0 in the file the settings name, 2 in the one on the command
  // line, and 1 with neither, as the test above shows. The quotes are part of the expected text,
  // since the dump gives remote values as strings.
  for (auto [commandLine, wanted] : {std::pair{std::string(), "\"0\""}, std::pair{other, "\"2\""}}) {
    app::Options o = OptionsFor(p, commandLine, app::RemoteConfigFail::None);
    o.settingsPath = settings;
    std::ostringstream out, err;
    app::Driver d(o, out, err);
    std::istringstream script("frames 10\nexpect analytics.remote.AB_TEST_CONFIG_GAMEPLAY == " + std::string(wanted) +
                              "\nquit\n");
    EXPECT_EQ(d.Run(script), 0) << (commandLine.empty() ? "from the settings file" : "the command line wins") << ": "
                                << err.str() << out.str();
  }
}

TEST(AnalyticsDriver, EventsAreInTheDumpAndInTheFileBesideTheSave) {
  Paths p("events");
  std::ostringstream out, err;
  app::Driver d(OptionsFor(p, "", app::RemoteConfigFail::None), out, err);
  ASSERT_EQ(Do(d, "frames 10"), std::nullopt) << err.str();
  ASSERT_NE(AnalyticsManager::Instance, nullptr);
  // The name is logged in mixed case and must come out in capitals. The version comes from
  // GameUtils, so a new one does not break the test.
  const std::string name = "BUTTON_" + GameUtils::Version() + "_BANK_WORLD";
  AnalyticsManager::Instance->LogEventWithString("Button_" + GameUtils::Version() + "_Bank_World");
  EXPECT_EQ(Do(d, "expect events.0.name == \"" + name + "\""), std::nullopt) << err.str();
  EXPECT_EQ(Do(d, "expect events.0.time == \"2026-03-01T08:00:00\""), std::nullopt) << err.str();
  // Read while the driver still exists, so the event must be on disk by now and not only after the
  // run ends.
  std::ifstream in(p.dir / "store.events.jsonl");
  std::string line;
  ASSERT_TRUE(std::getline(in, line)) << "no events file beside the save";
  EXPECT_EQ(engine::Json::parse(line)["name"], name);
}

// The save's extension gives way to .events.jsonl, so run-7.sqlite becomes run-7.events.jsonl; a
// name without one just gains it.
TEST(AnalyticsDriver, TheEventsFileIsNamedAfterTheSave) {
  EXPECT_EQ(app::EventsFileFor("/data/purrloft/store.sqlite"), "/data/purrloft/store.events.jsonl");
  EXPECT_EQ(app::EventsFileFor("/tmp/run-7.sqlite"), "/tmp/run-7.events.jsonl");
  EXPECT_EQ(app::EventsFileFor("save"), "save.events.jsonl");
  EXPECT_EQ(app::EventsFileFor(""), "") << "a save in memory has no folder to write beside";
}
