// The developer switches: the template's fields, the settings that override them for a run,
// the showcase mode, the silenced log and the test currency.
#include <gtest/gtest.h>

#include <memory>

#include "core/developer_switches.h"
#include "core/game_manager.h"
#include "core/game_utils.h"
#include "core/root_manager.h"
#include "platform/engine/engine.h"
#include "platform/store/memory_pref_store.h"

namespace {

// Plays several starts against one pair of stores and one clock, so a test can see what a run
// leaves for the next. The engine gets pointers to them, which is why it is torn down first. The
// world owns the RootManager: root dangles from the reset in Start until the new component is
// assigned.
struct SwitchGame {
  engine::FakeClock clock{engine::DateTime::ToTicks(2026, 3, 1, 8)};
  engine::MemoryPrefStore store, plain;
  std::unique_ptr<engine::Engine> eng;
  RootManager* root = nullptr;

  ~SwitchGame() { eng.reset(); }

  // A game with `switches` in its settings; `fields` edits the template's values.
  void Start(engine::Json switches, std::function<void(RootManager&)> fields = {}) {
    // The old game has to go before the new one is built. Assigning over eng would construct the
    // second engine while the first was still alive, and static pointers such as
    // RootManager::Instance are shared between them.
    eng.reset();
    engine::EngineSettings settings;
    settings.game["switches"] = std::move(switches);
    eng = std::make_unique<engine::Engine>(settings, engine::EngineServices{&clock, &store, &plain});
    eng->world().CreateObject("GameManager").AddComponent<GameManager>();
    root = &eng->world().CreateObject("RootManager").AddComponent<RootManager>([&](RootManager& r) {
      // Calling an empty std::function throws, and most starts here pass no field edits.
      if (fields) fields(r);
    });
    // One frame lets the components start before the test looks at them.
    eng->Step(1.0f / 60);
  }
  bool LogOn() const { return eng->log().Enabled(); }
};

}  // namespace

// The three fields cover the cases: isTestAD is raised by the settings, isTestCoin is lowered from
// true to false, and isTestVideoReward is left out and keeps the template's true.
TEST(RootManager, SettingsOverrideTheTemplateOnlyWhereTheyNameASwitch) {
  SwitchGame g;
  g.Start({{"isTestAD", true}, {"isTestCoin", false}}, [](RootManager& r) {
    r.isTestCoin = true;
    r.isTestVideoReward = true;
  });
  EXPECT_TRUE(g.root->isTestAD);
  EXPECT_FALSE(g.root->isTestCoin);
  EXPECT_TRUE(g.root->isTestVideoReward) << "not named: the template's value stands";
  EXPECT_FALSE(g.root->isMarketing);
  EXPECT_EQ(RootManager::Instance, g.root);
}

// 999999 is a default for a balance that was not saved, and is itself not stored. Coin is saved as
// 30 and reads 30 in the second start, while Gem, which nothing writes, follows the switch: 999999
// with it and 0 without.
TEST(RootManager, TestCurrencyChangesOnlyEmptyBalances) {
  SwitchGame g;
  // Past the tutorial, so no start wipes what the test saved.
  g.Start({{"isTestCoin", true}, {"isSkipTutorial", true}});
  EXPECT_EQ(GameUtils::Coin(), 999999);
  EXPECT_EQ(GameUtils::Gem(), 999999);
  GameUtils::SetCoin(30);
  g.Start({{"isTestCoin", true}});
  EXPECT_EQ(GameUtils::Coin(), 30) << "a saved balance is the balance";
  EXPECT_EQ(GameUtils::Gem(), 999999);
  g.Start(engine::Json::object());
  EXPECT_EQ(GameUtils::Gem(), 0) << "off in a normal run";
}

// isMarketing beats isDisableLog: with both on, the log stays on and the field is turned back to
// false. The decision is made twice, by the running RootManager and by LogOffBySettings from the
// settings alone, and the two must agree in each row.
TEST(RootManager, TheLogSwitch) {
  struct Case {
    const char* what;
    engine::Json switches;
    bool logOn;
  } cases[] = {
      {"normal", engine::Json::object(), true},
      {"silenced", {{"isDisableLog", true}}, false},
      {"showcase keeps it on", {{"isDisableLog", true}, {"isMarketing", true}}, true},
  };
  for (auto& c : cases) {
    SwitchGame g;
    g.Start(c.switches);
    EXPECT_EQ(g.LogOn(), c.logOn) << c.what;
    EXPECT_EQ(g.root->isDisableLog, !c.logOn) << c.what << ": the flag says what the log does";
    engine::Log::Error("probe");
    // The empty check comes first because back() on an empty container is undefined, and a
    // silenced log may hold nothing.
    bool written = !g.eng->log().Entries().empty() && g.eng->log().Entries().back().message == "probe";
    EXPECT_EQ(written, c.logOn) << c.what;
    engine::EngineSettings s;
    s.game["switches"] = c.switches;
    EXPECT_EQ(LogOffBySettings(s), !c.logOn) << c.what << ": the app silences the same runs from the start";
  }
}

// Only isMarketing is named, so the three test switches are raised by it. The second start has no
// switches: 77 coins instead of 450 shows that the end of the tutorial was itself saved.
TEST(RootManager, ShowcaseTurnsOnTheTestSwitchesAndEndsTheTutorialForLaterStarts) {
  SwitchGame g;
  g.Start({{"isMarketing", true}});
  EXPECT_TRUE(g.root->isTestAD);
  EXPECT_TRUE(g.root->isTestVideoReward);
  EXPECT_TRUE(g.root->isTestCoin);
  EXPECT_FALSE(GameUtils::IsTutorial());
  GameUtils::SetCoin(77);
  // A later start in a normal run: the store is not wiped, the tutorial stays done.
  g.Start(engine::Json::object());
  EXPECT_FALSE(GameUtils::IsTutorial());
  EXPECT_EQ(GameUtils::Coin(), 77);
}

// The switch must count before the store is wiped, although GameManager is created ahead of
// RootManager. A late switch would give 450 coins here instead of 5.
TEST(RootManager, SkipTutorialFromTheSettingsSparesTheStore) {
  SwitchGame g;
  g.Start(engine::Json::object());
  GameUtils::SetCoin(5);  // still in the tutorial: the next start wipes this
  g.Start({{"isSkipTutorial", true}});
  EXPECT_EQ(GameUtils::Coin(), 5);
  EXPECT_FALSE(GameUtils::IsTutorial());
}

// A switch counts when its value is a JSON boolean. No switches at all, the number 1, and text in
// place of the whole object all test as false. Names must match in full: isTestCoins has one
// letter too many.
TEST(RootManager, OnlyTrueOrFalseUnderAKnownNameCounts) {
  engine::EngineSettings s;
  EXPECT_FALSE(DeveloperSwitch(s, "isTestCoin"));
  s.game["switches"] = {{"isTestCoin", 1}, {"isTestAD", true}};
  EXPECT_FALSE(DeveloperSwitch(s, "isTestCoin")) << "1 is not true";
  EXPECT_EQ(DeveloperSwitch(s, "isTestAD"), true);
  s.game["switches"] = "on";
  EXPECT_FALSE(DeveloperSwitch(s, "isTestAD"));
  EXPECT_TRUE(IsDeveloperSwitchName("isSkipTutorial"));
  EXPECT_FALSE(IsDeveloperSwitchName("isTestCoins"));
}
