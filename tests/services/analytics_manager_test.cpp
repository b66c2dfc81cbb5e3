// The analytics manager as the plugins scene holds it: its template instantiated in a fresh
// engine over local services that answer as they are told to, through the four remote paths.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/game_utils.h"
#include "platform/engine/engine.h"
#include "platform/services/local_analytics.h"
#include "platform/services/local_remote_config.h"
#include "services/analytics/analytics_manager.h"
#include "services/services_components.h"

namespace {

namespace fs = std::filesystem;

// The tests fill this by position, so {false, true, ""} sets failFetch and a new field belongs at
// the end. The default version 1.2.3 shows up in event names as VER123.
struct RunSetup {
  bool dependenciesFail = false;
  bool failFetch = false;
  std::string remoteJson;  // written to the remote file; empty: no file at all
  std::string version = "1.2.3";
};

// One run: the engine, its two local services and the manager from its template.
struct GameRun {
  fs::path dir;
  engine::FakeClock clock{engine::DateTime::ToTicks(2026, 3, 1, 8)};
  // The run owns both services and hands the engine bare pointers to them and to the clock, so
  // they are declared before the engine and outlive it.
  std::unique_ptr<engine::LocalAnalytics> analytics;
  std::unique_ptr<engine::LocalRemoteConfig> remote;
  std::unique_ptr<engine::Engine> eng;
  AnalyticsManager* manager = nullptr;

  explicit GameRun(const RunSetup& s) {
    // The folder carries the running test's name, which keeps tests apart. Runs inside one test
    // share it, so a table case must let its run go before the next is built.
    dir = fs::temp_directory_path() /
          (std::string("purrloft-analytics-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string remoteFile;
    if (!s.remoteJson.empty()) {
      remoteFile = (dir / "remote.json").string();
      // The temporary stream closes at the end of this statement, so the whole file is written
      // before the remote service is given its path.
      std::ofstream(remoteFile) << s.remoteJson;
    }
    analytics = std::make_unique<engine::LocalAnalytics>(
        clock, engine::LocalAnalyticsSettings{(dir / "store.events.jsonl").string(), s.dependenciesFail});
    remote = std::make_unique<engine::LocalRemoteConfig>(engine::LocalRemoteConfigSettings{remoteFile, s.failFetch});
    engine::EngineSettings settings;
    settings.version = s.version;
    engine::EngineServices services;
    services.clock = &clock;
    services.analytics = analytics.get();
    services.remoteConfig = remote.get();
    eng = std::make_unique<engine::Engine>(settings, services);
    RegisterServicesComponents(eng->registry());
    // IsProgressState is static and outlives a run. The fetched case leaves it false and the
    // dependency failure after it expects true, so the flags are reset before the manager starts.
    GameManager::ResetRunFlags();
    auto data = engine::LoadJsonFile(eng->settings().assetDir + "/prefabs/AnalyticsManager.json");
    EXPECT_TRUE(data) << "the template is missing";
    if (data) manager = eng->world().Instantiate(*data)->GetComponent<AnalyticsManager>();
    EXPECT_NE(manager, nullptr);
  }
  ~GameRun() {
    eng.reset();
    fs::remove_all(dir);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock.AdvanceSeconds(1.0 / 60);
      eng->Step(1.0f / 60);
    }
  }
  std::vector<std::string> EventNames() const {
    std::vector<std::string> names;
    for (auto& e : analytics->RecentEvents()) names.push_back(e["name"].get<std::string>());
    return names;
  }
};

constexpr const char* kAdDefaults = R"({"AdSetting_time_normal": 30, "Time_ResumeGame": 30})";

}  // namespace

TEST(AnalyticsManager, TheFourRemotePaths) {
  struct Case {
    const char* what;
    RunSetup setup;
    bool available;
    engine::FetchStatus fetch;
    bool completesRun;
    bool progressState;
    std::string adTime;  // "AdSetting_time_normal" as the ads read it
  } cases[] = {
      {"default: nothing set remotely", {}, true, engine::FetchStatus::Success, true, true, "30"},
      {"fetched", {false, false, R"({"AB_TEST_CONFIG_GAMEPLAY": 0, "AdSetting_time_normal": 45})"}, true,
       engine::FetchStatus::Success, true, false, "45"},
      {"dependency failure", {true, false, R"({"AB_TEST_CONFIG_GAMEPLAY": 0, "AdSetting_time_normal": 45})"}, false,
       engine::FetchStatus::None, false, true, "30"},
      {"fetch failure", {false, true, R"({"AB_TEST_CONFIG_GAMEPLAY": 0, "AdSetting_time_normal": 45})"}, true,
       engine::FetchStatus::Failure, false, true, "30"},
      {"unusable remote file", {false, false, R"({"AB_TEST_CONFIG_GAMEPLAY": 0,)"}, true,
       engine::FetchStatus::Failure, false, true, "30"},
  };
  for (auto& c : cases) {
    GameRun run(c.setup);
    std::vector<std::string> seenAdTime;
    // Registered before the first frame, so the action has to wait for the fetch. Storing what it
    // reads in a list checks two things at once: one entry means it ran once, and its text tells
    // whether the remote value was in place.
    run.manager->AddRemoteConfig(engine::Json::parse(kAdDefaults),
                                 [&] { seenAdTime.push_back(run.manager->GetString("AdSetting_time_normal")); });
    run.Frames(10);
    EXPECT_EQ(run.manager->IsAvailable(), c.available) << c.what;
    EXPECT_EQ(run.manager->FetchState(), c.fetch) << c.what;
    // Only a successful fetch of 0 turns the state off here. The failed dependency and both failed
    // fetches leave it true, although their files hold a 0 as well.
    EXPECT_EQ(GameManager::IsProgressState, c.progressState) << c.what;
    EXPECT_EQ(run.analytics->CollectionEnabled(), c.available) << c.what;
    EXPECT_EQ(run.analytics->UserProperty("sign_up_method"), c.available ? "Google" : "") << c.what;
    if (c.completesRun) {
      EXPECT_EQ(seenAdTime, std::vector<std::string>{c.adTime}) << c.what << ": the action reads the fetched value";
    } else {
      EXPECT_TRUE(seenAdTime.empty()) << c.what;
    }
    // Without the dependencies even a registered default reads as empty text, whereas a failed
    // fetch still serves the default: "30" from kAdDefaults, not the 45 in the file.
    EXPECT_EQ(run.manager->GetString("AdSetting_time_normal"), c.available ? c.adTime : "") << c.what;
    run.manager->LogEventWithString("Tut_" + GameUtils::Version() + "_Completed");
    EXPECT_EQ(run.EventNames(), c.available ? std::vector<std::string>{"TUT_VER123_COMPLETED"} : std::vector<std::string>{})
        << c.what;
  }
}

TEST(AnalyticsManager, TheGameplaySwitchFollowsTheRemoteNumber) {
  struct Case {
    const char* remote;
    // Numbers above zero keep the state on and zero or less turns it off. Text is read as a number
    // where it can be, so "-0.25" turns it off, while "many" and empty text leave it on.
    bool progressState;
  } cases[] = {{"0", false}, {"-1", false}, {"0.5", true}, {"2", true}, {"\"0\"", false}, {"\"-0.25\"", false},
               {"\"1.5\"", true}, {"\"many\"", true}, {"\"\"", true}};
  for (auto& c : cases) {
    // The value is pasted into the JSON as it stands, so 0 arrives as a number and the quoted "0"
    // as a string.
    GameRun run({false, false, std::string(R"({"AB_TEST_CONFIG_GAMEPLAY": )") + c.remote + "}"});
    run.Frames(10);
    // A failed fetch would also leave the state true, so success is required before the state says
    // anything about the value.
    ASSERT_EQ(run.manager->FetchState(), engine::FetchStatus::Success) << c.remote;
    EXPECT_EQ(GameManager::IsProgressState, c.progressState) << c.remote;
  }
}

TEST(AnalyticsManager, AnEventBeforeTheDependencyAnswerIsDropped) {
  GameRun run({});
  ASSERT_FALSE(run.manager->DependencyAnswered());
  run.manager->LogEventWithString("early");
  run.Frames(5);
  ASSERT_TRUE(run.manager->DependencyAnswered());
  run.manager->LogEventWithString("late");
  EXPECT_EQ(run.EventNames(), std::vector<std::string>{"LATE"});
}

TEST(AnalyticsManager, EventNamesAreUpperCasedWithTheVersionTag) {
  GameRun run({false, false, "", "2.0"});
  run.Frames(5);
  run.manager->LogEventWithString("Buy_" + GameUtils::Version() + "_Food_Shop_FiredChicken");
  run.manager->LogEventWithString("BUTTON_" + GameUtils::Version() + "_Bank_World");
  run.manager->LogEventWithString("Emoji_" + GameUtils::Version() + "_Sick_Bubbles_Touch");
  // An event with parameters keeps its name as written, unlike those sent through
  // LogEventWithString.
  run.manager->LogEventWithParameters("ad_impression", {{"ad_platform", "local"}, {"value", 0.5}});
  EXPECT_EQ(run.EventNames(), (std::vector<std::string>{"BUY_VER20_FOOD_SHOP_FIREDCHICKEN", "BUTTON_VER20_BANK_WORLD",
                                                         "EMOJI_VER20_SICK_BUBBLES_TOUCH", "ad_impression"}));
  // Only ASCII letters change: the two bytes of á pass through untouched and the o after them
  // becomes O.
  EXPECT_EQ(UpperEventName("Click_VER20_Fashion_Shop_áo"), "CLICK_VER20_FASHION_SHOP_áO") << "UTF-8 bytes stay whole";
}

TEST(AnalyticsManager, EventLinesGoToTheFileWithTheLocalTime) {
  GameRun run({});
  run.Frames(5);
  // Time passes only in Frames, so the text taken here equals the stamp of the event logged next.
  const std::string now = engine::DateTime::Format(run.clock.Now());
  run.manager->LogEventWithString("Button_VER123_Bank_World");
  std::ifstream in(run.dir / "store.events.jsonl");
  std::string line;
  ASSERT_TRUE(std::getline(in, line));
  EXPECT_EQ(engine::Json::parse(line),
            (engine::Json{{"time", now}, {"name", "BUTTON_VER123_BANK_WORLD"}, {"params", engine::Json::object()}}));
  EXPECT_FALSE(std::getline(in, line)) << "one line an event";
}

TEST(AnalyticsManager, CompletionActionsRunInOrderOnceAndLateOnesAtOnce) {
  GameRun run({false, false, R"({"CMP_RESET_GAME": 900})"});
  std::vector<std::string> ran;
  run.manager->AddRemoteConfig({{"CMP_RESET_GAME", 600}}, [&] { ran.push_back("ads"); });
  // The nested registration comes while the actions are being run, so this guards the walk over
  // them: "nested" must follow "second" and neither be lost nor run twice.
  run.manager->AddRemoteConfig(engine::Json::object(), [&] {
    ran.push_back("second");
    // Registered while the actions run: it runs once, right away.
    run.manager->AddRemoteConfig(engine::Json::object(), [&] { ran.push_back("nested"); });
  });
  run.manager->AddRemoteConfig(engine::Json::object(), nullptr);  // an absent action is no action
  run.Frames(10);
  EXPECT_EQ(ran, (std::vector<std::string>{"ads", "second", "nested"}));
  run.Frames(60);
  EXPECT_EQ(ran.size(), 3u) << "once per run";
  // After the fetch: the values are there, so a late action runs at once, its default kept.
  run.manager->AddRemoteConfig({{"Key_AdsTime_Config_Value", 70}}, [&] { ran.push_back("late"); });
  EXPECT_EQ(ran.back(), "late");
  EXPECT_EQ(run.manager->GetString("Key_AdsTime_Config_Value"), "70");
  // The fetched 900 still wins over the default 600, even after a later call has added more
  // defaults.
  EXPECT_EQ(run.manager->GetString("CMP_RESET_GAME"), "900");
  run.Frames(10);
  EXPECT_EQ(ran.size(), 4u);
}

TEST(AnalyticsManager, DefaultsRegisteredAfterTheStartStillServe) {
  GameRun run({});
  run.Frames(1);  // the manager has started and asked for its dependencies
  run.Frames(5);
  ASSERT_EQ(run.manager->FetchState(), engine::FetchStatus::Success);
  run.manager->AddRemoteConfig({{"AdSetting_ResumeGame", 1}}, nullptr);
  EXPECT_EQ(run.manager->GetString("AdSetting_ResumeGame"), "1");
  // This test never registers that key and there is no remote file, so the 1 is a default set
  // elsewhere, which the late registration must not wipe out.
  EXPECT_EQ(run.manager->GetString("AB_TEST_CONFIG_GAMEPLAY"), "1");
}

TEST(AnalyticsManager, NoActionRunsAfterAFailedFetchEvenWhenRegisteredLate) {
  GameRun run({false, true, ""});
  int ran = 0;
  run.manager->AddRemoteConfig(engine::Json::object(), [&] { ++ran; });
  run.Frames(10);
  // The first action waits on a fetch that fails and this one arrives when the failure is already
  // known; neither may run.
  run.manager->AddRemoteConfig(engine::Json::object(), [&] { ++ran; });
  run.Frames(10);
  EXPECT_EQ(ran, 0);
}

TEST(AnalyticsManager, SurvivesASceneChangeAndIsGoneWithItsObject) {
  GameRun run({});
  run.Frames(5);
  ASSERT_TRUE(run.eng->world().LoadScene("CatShowcase"));
  run.Frames(2);
  EXPECT_EQ(AnalyticsManager::Instance, run.manager);
  run.manager->LogEventWithString("after_the_load");
  EXPECT_EQ(run.EventNames(), std::vector<std::string>{"AFTER_THE_LOAD"});
  run.eng->world().Destroy(run.manager->gameObject());
  run.Frames(1);
  EXPECT_EQ(AnalyticsManager::Instance, nullptr);
}

TEST(AnalyticsManager, AManagerGoneBeforeTheAnswersIsNotCalledBack) {
  GameRun run({});
  run.eng->world().Destroy(run.manager->gameObject());
  run.Frames(10);  // the answers arrive for a manager that is no more: nothing happens
  // Collection still off and a fetch status of None show that neither step that follows a good
  // answer has been taken.
  EXPECT_FALSE(run.analytics->CollectionEnabled());
  EXPECT_EQ(run.remote->LastFetchStatus(), engine::FetchStatus::None);
}
