// The local analytics and remote-configuration services: what they write, what they answer and
// when, and how they take a file they cannot use.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/services/local_analytics.h"
#include "platform/services/local_remote_config.h"
#include "platform/tween/tween_manager.h"

namespace {

namespace fs = std::filesystem;

// A tween manager made current, so the services' later answers can arrive.
struct Frames {
  engine::TweenManager tweens;
  // Must be built before a service makes a request and must outlive the wait for its answer. The
  // destructor leaves no current manager behind, so one test's manager cannot leak into the next.
  Frames() { engine::TweenManager::SetCurrent(&tweens); }
  ~Frames() { engine::TweenManager::SetCurrent(nullptr); }
  void Step() { tweens.Update(1.0f / 60, 1.0f / 60); }
};

// A folder for one test, deleted again by the destructor even when a failed ASSERT leaves the test
// early. The test's name in the path keeps tests of the same run apart.
struct TempDir {
  fs::path path;
  TempDir() {
    path = fs::temp_directory_path() / ("purrloft-services-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                        "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A crashed run leaves its folder behind. Files found there would add lines to the counts
    // below, so the folder is emptied before use.
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~TempDir() { fs::remove_all(path); }
  std::string File(const std::string& name, const std::string& text) const {
    // The stream is a temporary and closes at the end of this statement, so the text is fully
    // written before the path is handed out.
    std::ofstream(path / name) << text;
    return (path / name).string();
  }
};

// Parses one JSON value per line. A file that cannot be opened gives an empty list, which the
// callers catch by checking the size before they index.
std::vector<engine::Json> ReadLines(const std::string& file) {
  std::vector<engine::Json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(engine::Json::parse(line));
  return lines;
}

// Counts warnings only, so the same text logged at another level does not make up for a missing
// warning.
int WarningsContaining(engine::Log& log, const std::string& text) {
  int n = 0;
  for (auto& e : log.Entries())
    if (e.level == engine::LogLevel::Warning && e.message.find(text) != std::string::npos) ++n;
  return n;
}

}  // namespace

TEST(LocalAnalytics, EachEventIsOneLineWithTheLocalTimeAndItsParameters) {
  engine::ScopedLog log;
  TempDir dir;
  engine::FakeClock clock(engine::DateTime::ToTicks(2026, 3, 1, 8));
  const std::string file = (dir.path / "store.events.jsonl").string();
  engine::LocalAnalytics analytics(clock, {file});
  // Collection is still off here, so this event must appear neither in the file nor among the
  // recent events; the final comparison with the file covers both.
  analytics.LogEvent("DROPPED_BEFORE_COLLECTION", engine::Json::object());
  analytics.SetCollectionEnabled(true);
  analytics.LogEvent("BUTTON_VER123_BANK_WORLD", engine::Json::object());
  // 90 seconds turn 08:00:00 into 08:01:30 on the second line, which shows that the time is read
  // at each event and not once at the start.
  clock.AdvanceSeconds(90);
  analytics.LogEvent("ad_impression", {{"ad_platform", "local"}, {"currency", "USD"}, {"value", 0.25}});

  const auto lines = ReadLines(file);
  ASSERT_EQ(lines.size(), 2u);
  // An event without parameters still writes an empty object, so a reader can rely on the params
  // key being there.
  EXPECT_EQ(lines[0], (engine::Json{{"time", "2026-03-01T08:00:00"}, {"name", "BUTTON_VER123_BANK_WORLD"}, {"params", engine::Json::object()}}));
  EXPECT_EQ(lines[1]["time"], "2026-03-01T08:01:30");
  EXPECT_EQ(lines[1]["name"], "ad_impression");
  EXPECT_EQ(lines[1]["params"]["value"], 0.25);
  EXPECT_EQ(analytics.RecentEvents(), engine::Json(lines));
}

TEST(LocalAnalytics, AnEventsFileThatCannotBeWrittenWarnsOnceAndTheEventsGoOn) {
  engine::ScopedLog log;
  TempDir dir;
  engine::FakeClock clock(engine::DateTime::ToTicks(2026, 3, 1, 8));
  // A folder where the file should be: no one, root included, can append to it.
  const std::string blocked = (dir.path / "store.events.jsonl").string();
  fs::create_directories(blocked);
  engine::LocalAnalytics analytics(clock, {blocked});
  analytics.SetCollectionEnabled(true);
  // All five writes fail, yet one warning is expected and the list in memory keeps all five in
  // order, so index 4 holds the last one.
  for (int i = 0; i < 5; ++i) analytics.LogEvent("EVENT_" + std::to_string(i), engine::Json::object());
  EXPECT_EQ(WarningsContaining(engine::Log::Current(), "cannot write events to " + blocked), 1);
  ASSERT_EQ(analytics.RecentEvents().size(), 5u);
  EXPECT_EQ(analytics.RecentEvents()[4]["name"], "EVENT_4");
}

TEST(LocalAnalytics, TheDependencyAnswerComesAtALaterFrame) {
  Frames frames;
  engine::FakeClock clock(0);
  // The second member of the settings makes the check fail. Both outcomes run through the same
  // waiting, and each turn builds a new service on the shared manager.
  for (bool fail : {false, true}) {
    engine::LocalAnalytics analytics(clock, {"", fail});
    std::vector<engine::DependencyStatus> answers;
    analytics.CheckAndFixDependencies([&](engine::DependencyStatus s) { answers.push_back(s); });
    EXPECT_TRUE(answers.empty()) << "answered inside the call";
    frames.Step();
    // A second frame shows that the answer is not delivered again: the count below must still be
    // exactly 1.
    frames.Step();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], fail ? engine::DependencyStatus::UnavailableOther : engine::DependencyStatus::Available);
  }
}

TEST(LocalRemoteConfig, FetchAnswersFromTheFile) {
  engine::ScopedLog log;
  Frames frames;
  TempDir dir;
  // One source file and what must come of it. The default is 1 in every case, so "1" in the last
  // column means that nothing from the file was taken over, and any other value has come from the
  // file.
  struct Case {
    const char* what;
    std::string file;
    bool failFetch;
    engine::FetchStatus status;
    std::string gameplay;  // "AB_TEST_CONFIG_GAMEPLAY" after activation
  } cases[] = {
      {"no file: nothing set remotely", "", false, engine::FetchStatus::Success, "1"},
      {"values", dir.File("values.json", R"({"AB_TEST_CONFIG_GAMEPLAY": 0.5, "Other": "x"})"), false,
       engine::FetchStatus::Success, "0.5"},
      {"text value", dir.File("text.json", R"({"AB_TEST_CONFIG_GAMEPLAY": "-1"})"), false, engine::FetchStatus::Success,
       "-1"},
      {"told to fail", dir.File("ignored.json", R"({"AB_TEST_CONFIG_GAMEPLAY": 0})"), true, engine::FetchStatus::Failure,
       "1"},
      {"missing file", (dir.path / "gone.json").string(), false, engine::FetchStatus::Failure, "1"},
      {"garbled file", dir.File("garbled.json", "{\"AB_TEST_CONFIG_GAMEPLAY\": 0,"), false,
       engine::FetchStatus::Failure, "1"},
      {"not an object", dir.File("list.json", "[0]"), false, engine::FetchStatus::Failure, "1"},
  };
  for (auto& c : cases) {
    engine::LocalRemoteConfig config({c.file, c.failFetch});
    // Defaults may be given as numbers but are read back as text, so 1 becomes "1".
    config.SetDefaults({{"AB_TEST_CONFIG_GAMEPLAY", 1}});
    std::vector<engine::FetchStatus> answers;
    config.Fetch(0, [&](engine::FetchStatus s) { answers.push_back(s); });
    EXPECT_TRUE(answers.empty()) << c.what << ": answered inside the call";
    // The status turns to pending inside the call, although the answer comes later, so code that
    // polls the status does not see an old result.
    EXPECT_EQ(config.LastFetchStatus(), engine::FetchStatus::Pending) << c.what;
    frames.Step();
    frames.Step();
    ASSERT_EQ(answers.size(), 1u) << c.what;
    EXPECT_EQ(answers[0], c.status) << c.what;
    EXPECT_EQ(config.LastFetchStatus(), c.status) << c.what;
    EXPECT_EQ(config.GetString("AB_TEST_CONFIG_GAMEPLAY"), "1") << c.what << ": fetched values wait for activation";
    // Activation is also called after the failed fetches. It must then change nothing: the file
    // that is told to fail holds a usable 0, but the value stays "1".
    config.ActivateFetched();
    EXPECT_EQ(config.GetString("AB_TEST_CONFIG_GAMEPLAY"), c.gameplay) << c.what;
  }
}

TEST(LocalRemoteConfig, OnlyScalarsAreValuesAndUnknownKeysReadEmpty) {
  engine::ScopedLog log;
  Frames frames;
  TempDir dir;
  engine::LocalRemoteConfig config({dir.File("mixed.json", R"({"A": {"nested": 1}, "B": [1], "C": true, "D": 70})")});
  // A and B have defaults that the file tries to replace with an object and a list. C and D exist
  // in the file alone, E in the defaults alone, and F in neither, so each source is covered once
  // without the other.
  config.SetDefaults({{"A", 30}, {"B", "b"}, {"E", 0.25}});
  // Fetching without a callback is allowed; the values still arrive and can be activated.
  config.Fetch(0, nullptr);
  frames.Step();
  frames.Step();
  config.ActivateFetched();
  EXPECT_EQ(config.GetString("A"), "30") << "a nested value is no value: the default holds";
  EXPECT_EQ(config.GetString("B"), "b");
  EXPECT_EQ(config.GetString("C"), "true");
  EXPECT_EQ(config.GetString("D"), "70");
  EXPECT_EQ(config.GetString("E"), "0.25");
  EXPECT_EQ(config.GetString("F"), "");
  // One warning each for A and B. The switch and the number are taken over silently.
  EXPECT_EQ(WarningsContaining(engine::Log::Current(), "not a number, text or switch"), 2);
}
