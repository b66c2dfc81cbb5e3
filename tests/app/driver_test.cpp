// The headless driver in-process: script parsing, exit statuses, the dump, the store and the
// clock across restarts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "app/driver.h"
#include "temp_store.h"
#include "app/script.h"
#include "platform/scene/input/pointer_event.h"
#include "platform/scene/physics/collider2d.h"
#include "platform/scene/ui/canvas.h"
#include "platform/scene/ui/image.h"

namespace {

struct Run {
  int status = -1;
  std::string out, err;
};

Run Play(const std::string& script, const std::string& store, const char* clock = "2026-03-01T08:00:00") {
  app::Options o;
  o.headless = true;
  o.storePath = store;
  o.clock = engine::DateTime::Parse(clock);
  std::ostringstream out, err;
  app::Driver d(o, out, err);
  std::istringstream in(script);
  Run r;
  r.status = d.Run(in);
  r.out = out.str();
  r.err = err.str();
  return r;
}


// Runs one script line on a driver that is kept between lines.
std::optional<int> Do(app::Driver& d, const char* line) {
  std::string error;
  auto cmd = app::ParseLine(line, 1, error);
  EXPECT_TRUE(cmd) << line << ": " << error;
  return cmd ? d.Execute(*cmd) : 2;
}

struct ClickCounter : engine::Component, engine::IPointerClickHandler {
  int clicks = 0;
  void OnPointerClick(const engine::PointerEventData&) override { ++clicks; }
};

}  // namespace

TEST(Script, BadLinesNameWhatIsWrong) {
  struct Case {
    const char* line;
    const char* message;
  } cases[] = {
      {"jump 3", "unknown command"},
      {"wait", "takes 1 argument"},
      {"wait soon", "not a number"},
      {"tap 10", "takes 2 arguments"},
      {"frames 1.5", "not a whole number"},
      {"clock 2026-02-30T10:00:00", "not a time"},
      {"store set K bool 1", "int, float or string"},
      {"store set K int twelve", "not an int"},
      {"focus maybe", "lost or gained"},
      {"expect coin ~ 3", "unknown comparison"},
      // Numbers past what a command can do: each would overflow a frame count or run for days.
      {"frames 1e12", "frames must lie in 0..216000, not 1e12"},
      {"frames 3000000000", "frames must lie in 0..216000"},
      {"frames 100000000", "frames must lie in 0..216000"},
      {"frames -1", "frames must lie in 0..216000"},
      {"wait 1e30", "seconds must lie in 0..3600, not 1e30"},
      {"wait 3600.5", "seconds must lie in 0..3600"},
      {"drag 0 0 10 10 1e9", "seconds must lie in 0..3600"},
      {"wait 1e39", "not a number"},
      // Pointer positions stay on the 1080 x 1920 layout.
      {"tap 1081 10", "x must lie in 0..1080"},
      {"press 10 -0.5", "y must lie in 0..1920"},
      {"drag 0 0 10 1e20 1", "y must lie in 0..1920"},
      // A condition names a value, a comparison, one word and then one command.
      {"if scene == Home", "if takes PATH OP VALUE COMMAND"},
      {"if scene ~ Home dump", "if: unknown comparison"},
      {"if scene == Home fly", "if: unknown command"},
      {"if scene == Home repeat 2", "if: runs one command, not a repeat"},
      {"repeat 2.5", "not a whole number"},
      {"repeat 10001", "repeats must lie in 0..10000"},
      {"end 2", "takes 0 arguments"},
  };
  for (auto& c : cases) {
    std::string error;
    auto cmd = app::ParseLine(c.line, 1, error);
    EXPECT_FALSE(cmd) << c.line;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.line << " -> " << error;
  }
}

TEST(Script, CommentsAndBlankLinesAreSkipped) {
  std::string error;
  EXPECT_FALSE(app::ParseLine("   # nothing here", 1, error));
  EXPECT_TRUE(error.empty());
  auto c = app::ParseLine("expect scene == \"Home # 2\"  # trailing comment", 1, error);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->expected, "Home # 2");
}

TEST(Driver, GarbledScriptExitsTwoWithTheLineNumber) {
  auto r = Play("dump\nwait 0.1\nfly away\ndump\n", TempStore("garbled"));
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("script:3: unknown command \"fly\""), std::string::npos) << r.err;
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << "nothing runs after the bad line";
}

TEST(Driver, NumbersOutOfRangeRunNothingAndExitTwo) {
  const char* scripts[] = {"frames 1e12", "frames 3000000000", "frames 100000000", "wait 1e30", "drag 0 0 10 10 1e9"};
  for (const char* line : scripts) {
    auto r = Play(std::string("dump\n") + line + "\ndump\n", TempStore("range"));
    EXPECT_EQ(r.status, 2) << line;
    EXPECT_NE(r.err.find("script:2: "), std::string::npos) << line << " -> " << r.err;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << line << ": nothing runs from the bad line on";
  }
}

TEST(Script, NumbersAtTheEdgesOfTheirRangesAreTaken) {
  const char* lines[] = {"frames 216000", "frames 0",     "wait 3600",  "wait 0",
                         "tap 1080 1920", "press 0 0",    "drag 1080 1920 0 0 3600"};
  for (const char* line : lines) {
    std::string error;
    EXPECT_TRUE(app::ParseLine(line, 1, error)) << line << " -> " << error;
  }
  // And they run: a drag of no time still presses, moves once and releases.
  auto r = Play("tap 1080 1920\ndrag 1080 1920 0 0 0\nframes 0\nwait 0\ndump\n", TempStore("edges"));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("\"clock\":\"2026-03-01T08:00:00\""), std::string::npos) << r.out;
}

TEST(Driver, StoreSetKeepsTheNumberItParsed) {
  // 1e-40 is a float too small for full precision; it once parsed here and then threw when
  // read a second time.
  auto r = Play("store set K float 1e-40\nstore get K\nstore set N int -2147483648\nstore get N\n", TempStore("tiny"));
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.out.rfind("K = float ", 0), 0u) << r.out;
  EXPECT_NEAR(std::strtod(r.out.c_str() + 10, nullptr), 1e-40, 1e-44) << r.out;
  EXPECT_NE(r.out.find("\nN = int -2147483648\n"), std::string::npos) << r.out;
}

TEST(Driver, DumpIsOneLineOfJsonAndTheClockMovesWithFrames) {
  // A fresh save asks a grown-up about ads during the boot.
  auto r = Play("consent limited\nwait 90\ndump\n", TempStore("dump"));
  ASSERT_EQ(r.status, 0) << r.err;
  auto j = engine::Json::parse(r.out, nullptr, false);
  ASSERT_FALSE(j.is_discarded()) << r.out;
  // Long past the boot: the home is up and the loading screen gone.
  EXPECT_EQ(j["scene"], "Home");
  EXPECT_EQ(j["loading"], false);
  EXPECT_EQ(j["clock"], "2026-03-01T08:01:30");
}

TEST(Driver, DumpLogGivesEachLineItsLevel) {
  // Past the tutorial, chores last reset the morning before, and a level past the table.
  auto r = Play(
      "store set com.purrloft.petTutorial int 0\n"
      "store set com.purrloft.petState_Reset string 639079452000000000\n"
      "store set com.purrloft.petLevel int 999\n"
      "frames 2\n"
      "dump\n",
      TempStore("log"), "2026-03-02T08:00:00");
  ASSERT_EQ(r.status, 0) << r.err;
  auto log = engine::Json::parse(r.out, nullptr, false)["log"];
  ASSERT_TRUE(log.is_array()) << r.out;
  std::vector<std::string> warnings, errors;
  for (auto& entry : log) {
    ASSERT_TRUE(entry.is_object()) << entry.dump();
    std::string text = entry["text"];
    if (entry["level"] == "warning") warnings.push_back(text);
    if (entry["level"] == "error") errors.push_back(text);
  }
  auto has = [](const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(), [&](auto& l) { return l.find(part) != std::string::npos; });
  };
  EXPECT_TRUE(has(errors, "New Day")) << log.dump();
  EXPECT_FALSE(has(warnings, "New Day")) << log.dump();
  EXPECT_TRUE(has(warnings, "999")) << log.dump();
  EXPECT_FALSE(has(errors, "999")) << log.dump();
}

TEST(Driver, StoreValuesSurviveARestartAndPrepareTheBoot) {
  std::string store = TempStore("restart");
  auto r = Play(
      "store set com.purrloft.petTutorial int 0\n"  // past the tutorial: no first-run wipe
      "store set com.purrloft.petProbe string hello there\n"
      "frames 2\n"
      "restart\n"
      "store get com.purrloft.petProbe\n"
      "store delete com.purrloft.petProbe\n"
      "store get com.purrloft.petProbe\n",
      store);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "com.purrloft.petProbe = string hello there\ncom.purrloft.petProbe = absent\n");
}

TEST(Driver, ExpectFailureExitsOneAndSaysWhy) {
  auto r = Play("expect scene == \"Home\"\n", TempStore("expect"));
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("script:1: expect failed: scene is \"Loading\""), std::string::npos) << r.err;
  auto ok = Play("expect scene == Loading\nexpect clock != \"x\"\n", TempStore("expect2"));
  EXPECT_EQ(ok.status, 0) << ok.err;
}

TEST(Driver, IfRunsItsCommandOnlyWhenTheDumpSaysSoAndRepeatRunsItsLinesEachTime) {
  // Two passes with one dump each, three seconds of nested waits, then the one dump that holds.
  auto r = Play("repeat 2\nif scene == Loading dump\nif scene != Loading dump\nend\n"
                "repeat 2\nrepeat 3\nwait 0.5\nend\nend\n"
                "if clock != \"2026-03-01T08:00:00\" dump\nif clock == \"2026-03-01T08:00:00\" dump\n",
                TempStore("if-repeat"));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 3) << r.out;
  EXPECT_NE(r.out.find("\"clock\":\"2026-03-01T08:00:03\""), std::string::npos) << "the last dump, after the waits: " << r.out;
}

TEST(Driver, ARepeatLeftOpenOrAnEndWithoutOneIsABadScript) {
  auto open = Play("dump\nrepeat 2\ndump\n", TempStore("repeat-open"));
  EXPECT_EQ(open.status, 2);
  EXPECT_NE(open.err.find("script:2: repeat without an end"), std::string::npos) << open.err;
  auto stray = Play("dump\nend\ndump\n", TempStore("repeat-stray"));
  EXPECT_EQ(stray.status, 2);
  EXPECT_NE(stray.err.find("script:2: end without a repeat"), std::string::npos) << stray.err;
  EXPECT_EQ(std::count(stray.out.begin(), stray.out.end(), '\n'), 1) << "nothing runs after it";
}

TEST(Driver, ClickOnAMissingObjectIsABadLine) {
  auto r = Play("click Canvas/Nowhere\n", TempStore("click"));
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("script:1: click: no active object at Canvas/Nowhere"), std::string::npos) << r.err;
}

TEST(Driver, TreeListsLayoutRectanglesAndClickTapsTheirCentres) {
  app::Options o;
  o.storePath = TempStore("tree");
  o.clock = engine::DateTime::Parse("2026-03-01T08:00:00");
  std::ostringstream out, err;
  app::Driver d(o, out, err);
  // Past the boot (with the consent form answered), so the loading screen no longer takes the pointer.
  ASSERT_FALSE(Do(d, "consent limited")) << err.str();
  ASSERT_FALSE(Do(d, "wait 8")) << err.str();
  engine::World& world = d.game()->engine().world();
  // Not "Canvas": the home has one of its own.
  engine::Object& canvas = world.CreateObject("Overlay");
  canvas.AddComponent<engine::Canvas>();
  // A 200 x 100 button right of and above the layout's centre (540, 960)...
  engine::Object& button = world.CreateObject("Button", &canvas);
  button.transform().SetAnchoredPosition({100, 200});
  button.transform().SetSizeDelta({200, 100});
  button.AddComponent<engine::Image>();
  auto& buttonClicks = button.AddComponent<ClickCounter>();
  // ...and a round 2D shape of radius 50 pixels, 4 units left of and 2 above the centre, where
  // no element of the home's display takes the pointer.
  engine::Object& ball = world.CreateObject("Ball");
  ball.transform().SetLocalPosition({-4, 2, 0});
  ball.AddComponent<engine::CircleCollider2D>().radius = 0.5f;
  auto& ballClicks = ball.AddComponent<ClickCounter>();
  ASSERT_FALSE(Do(d, "frames 1"));

  ASSERT_FALSE(Do(d, "tree"));
  EXPECT_NE(out.str().find("Overlay/Button 540 710 200 100\n"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("Ball 90 710 100 100\n"), std::string::npos) << out.str();
  ASSERT_FALSE(Do(d, "click Overlay/Button"));
  ASSERT_FALSE(Do(d, "click Ball"));
  EXPECT_EQ(buttonClicks.clicks, 1);
  EXPECT_EQ(ballClicks.clicks, 1);
}

TEST(Driver, DumpListsTheRemindersAndTheSwitchesReachTheGame) {
  app::Options o;
  o.headless = true;
  o.storePath = TempStore("reminders");
  o.clock = engine::DateTime::Parse("2026-03-01T10:00:00");
  o.scene = "DevServices";
  o.switches = {{"isTestCoin", true}, {"isSkipTutorial", true}};
  std::ostringstream out, err;
  app::Driver d(o, out, err);
  std::istringstream in("frames 2\nfocus lost\ndump\n");
  ASSERT_EQ(d.Run(in), 0) << err.str();
  auto dump = engine::Json::parse(out.str());
  EXPECT_EQ(dump["coin"], 999999);
  const engine::Json& n = dump["notifications"];
  ASSERT_TRUE(n.is_array());
  ASSERT_GE(n.size(), 2u);
  EXPECT_EQ(n[0], engine::Json({{"title", "Comeback With Us!"}, {"body", "New Challenge Is Waiting For You!"},
                                {"due", "2026-03-01T10:01:00"}}));
  EXPECT_EQ(n[1]["title"], "Purrloft");
  EXPECT_EQ(n[1]["due"], "2026-03-02T08:00:00");
}
