// How a run's ads answer: the command line, the settings file and the driver share one set of
// names; bad values are refused (command line, script) or left out with a warning (file), and
// the command line wins over the file.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/ad_options.h"
#include "app/driver.h"
#include "app/local_services.h"
#include "app/options.h"
#include "app/script.h"
#include "app/settings_file.h"
#include "temp_store.h"

namespace {

// The pointers handed to ParseOptions point into args, which is taken by value so that the strings
// can be changed and live through the call.
std::optional<app::Options> Parse(std::vector<std::string> args, std::string& error) {
  args.insert(args.begin(), "purrloft");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  return app::ParseOptions(int(argv.size()), argv.data(), error);
}

// Gives each answer its own --ads, in the order listed, and carries the parsed options through
// HouseAdSettingsFor. A refused line fails the test but still returns default settings, so the
// caller's checks go on running.
engine::HouseAdSettings SettingsFor(std::vector<std::string> ads) {
  std::vector<std::string> args{"--headless"};
  for (auto& a : ads) args.insert(args.end(), {"--ads", a});
  std::string error;
  auto o = Parse(args, error);
  EXPECT_TRUE(o) << error;
  return o ? app::HouseAdSettingsFor(o->ads) : engine::HouseAdSettings{};
}

}  // namespace

TEST(AdOptions, EachAnswerOfTheCommandLineReachesTheService) {
  // Compared with a default-built object and not with fixed numbers, so the test holds when a
  // default changes.
  const engine::HouseAdSettings defaults;
  const engine::HouseAdSettings none = SettingsFor({});
  EXPECT_EQ(none.fill, defaults.fill);
  EXPECT_EQ(none.rewardedReadyDelay, defaults.rewardedReadyDelay);

  const engine::HouseAdSettings s = SettingsFor(
      {"fill=off", "load-fails=3", "show-fails=on", "reward=after-close", "network=off", "ready-delay=4.98"});
  EXPECT_FALSE(s.fill);
  EXPECT_EQ(s.loadFailures, 3);
  EXPECT_TRUE(s.showFails);
  EXPECT_EQ(s.rewardOrder, engine::RewardOrder::AfterClose);
  EXPECT_FALSE(s.networkReachable);
  EXPECT_FLOAT_EQ(s.rewardedReadyDelay, 4.98f);
  // The last one given wins.
  EXPECT_TRUE(SettingsFor({"fill=off", "fill=on"}).fill);
}

TEST(AdOptions, BadAnswersAreRefusedWithTheReason) {
  // -1 and 1001 are whole numbers, yet load-fails refuses them with the same message as 2.5, so
  // the range counts too. nan needs its own case because ordering comparisons with it are false,
  // and a plain test for too small or too large would let it through.
  struct Case {
    const char* arg;
    const char* message;
  } cases[] = {
      {"fill", "--ads: not NAME=VALUE"},
      {"fill=maybe", "fill takes on or off"},
      {"fill=", "fill takes on or off"},
      {"load-fails=-1", "load-fails takes a whole number"},
      {"load-fails=1001", "load-fails takes a whole number"},
      {"load-fails=2.5", "load-fails takes a whole number"},
      {"ready-delay=nan", "ready-delay takes seconds"},
      {"ready-delay=-1", "ready-delay takes seconds"},
      {"ready-delay=1e9", "ready-delay takes seconds"},
      {"reward=sometimes", "reward takes before-close or after-close"},
      {"consent-fail=all", "consent-fail takes none, update or form"},
      {"volume=3", "not an ad answer: volume"},
  };
  for (auto& c : cases) {
    std::string error;
    EXPECT_FALSE(Parse({"--headless", "--ads", c.arg}, error)) << c.arg;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.arg << ": " << error;
  }
  std::string error;
  EXPECT_FALSE(Parse({"--headless", "--ads"}, error));
}

TEST(AdOptions, TheFileKeepsItsGoodAnswersAndTheCommandLineWins) {
  // fill is a JSON boolean while network is the word off; the file may use both forms, and both
  // stay as written in the parsed settings. load-fails is dropped for its fraction, loud for its
  // unknown name and show-fails for its null.
  const app::GameSettings file = app::ParseSettings(
      R"({"ads": {"fill": false, "load-fails": 2.5, "reward": "after-close", "network": "off", "loud": true,
                  "ready-delay": 3, "show-fails": null, "appKey": "house-key"}})",
      "settings.json");
  // The manager's own settings pass through for it to read.
  EXPECT_EQ(file.json["ads"], engine::Json::parse(R"({"fill": false, "reward": "after-close", "network": "off",
                                                       "ready-delay": 3, "appKey": "house-key"})"));
  // Three dropped entries give three warnings, so appKey must not cause one; the loop then checks
  // that each dropped name is mentioned.
  ASSERT_EQ(file.warnings.size(), 3u);
  for (const char* dropped : {"load-fails", "loud", "show-fails"}) {
    bool named = false;
    for (auto& w : file.warnings) named = named || w.find(dropped) != std::string::npos;
    EXPECT_TRUE(named) << dropped;
  }

  std::string error;
  // fill is set both ways, false in the file and on here, so it shows which one wins. consent-fail
  // is given only here, and reward, network and ready-delay only in the file, so they show that
  // the merge keeps both sides.
  auto options = Parse({"--headless", "--ads", "fill=on", "--ads", "consent-fail=form"}, error);
  ASSERT_TRUE(options) << error;
  const app::AdOptions run = app::RunAdOptions(*options, file.json);
  const engine::HouseAdSettings s = app::HouseAdSettingsFor(run);
  EXPECT_TRUE(s.fill) << "the command line wins";
  EXPECT_EQ(s.rewardOrder, engine::RewardOrder::AfterClose) << "the file's other answers stay";
  EXPECT_FALSE(s.networkReachable);
  EXPECT_FLOAT_EQ(s.rewardedReadyDelay, 3);
  const engine::LocalConsentSettings consent = app::ConsentSettingsFor(run);
  EXPECT_TRUE(consent.failForm);
  EXPECT_FALSE(consent.failInfoUpdate);

  // A section of the wrong type becomes an empty object with a single warning, so later reads
  // still find an object there.
  const app::GameSettings notAnObject = app::ParseSettings(R"({"ads": [1]})", "settings.json");
  EXPECT_EQ(notAnObject.json["ads"], engine::Json::object());
  ASSERT_EQ(notAnObject.warnings.size(), 1u);
  EXPECT_NE(notAnObject.warnings[0].find("\"ads\" is not an object"), std::string::npos);
}

TEST(AdOptions, TheDriversAdAndConsentCommandsReadTheirArguments) {
  // A good line has an empty error text. Purposes run from 1 to 10, so 0 and 11 are refused, as
  // are a repeated 1 and a trailing comma.
  struct Case {
    const char* line;
    const char* error;  // part of the error, "" when the line is good
  } cases[] = {
      {"ads close", ""},
      {"ads finish", ""},
      {"ads end", ""},
      {"ads close-early", ""},
      {"ads network off", ""},
      {"ads ready-delay 4.98", ""},
      {"ads open", "ads takes close, finish"},
      {"ads network", "ads takes close, finish"},
      {"ads network sometimes", "network takes on or off"},
      {"ads loud on", "not an ad answer"},
      {"ads fill on off", "wrong number of arguments"},
      {"consent accept", ""},
      {"consent limited", ""},
      {"consent deny", ""},
      {"consent custom 1,3,10", ""},
      {"consent custom 0,3", "not a list of purposes"},
      {"consent custom 1,1", "not a list of purposes"},
      {"consent custom 11", "not a list of purposes"},
      {"consent custom 1,", "not a list of purposes"},
      {"consent custom", "consent takes accept"},
      {"consent yes", "consent takes accept"},
  };
  for (auto& c : cases) {
    std::string error;
    auto cmd = app::ParseLine(c.line, 1, error);
    if (*c.error == 0) {
      EXPECT_TRUE(cmd) << c.line << ": " << error;
    } else {
      EXPECT_FALSE(cmd) << c.line;
      EXPECT_NE(error.find(c.error), std::string::npos) << c.line << ": " << error;
    }
  }
  std::string error;
  auto custom = app::ParseLine("consent custom 1,3,10", 1, error);
  ASSERT_TRUE(custom);
  // Purposes count from 1 and the array from 0, so 1,3,10 sets the elements 0, 2 and 9.
  const std::array<bool, 10> want{true, false, true, false, false, false, false, false, false, true};
  EXPECT_EQ(custom->purposes, want);
}

TEST(AdOptions, ClosingAnAdThatIsNotUpFailsTheScriptLikeAnExpect) {
  for (const char* action : {"close", "finish", "end", "close-early"}) {
    app::Options o;
    o.headless = true;
    o.storePath = TempStore(std::string("ads-") + action);
    o.clock = engine::DateTime::Parse("2026-03-01T08:00:00");
    o.scene = "AnalyticsCheck";
    std::ostringstream out, err;
    app::Driver d(o, out, err);
    std::istringstream script(std::string("frames 2\nads ") + action + "\ndump\n");
    EXPECT_EQ(d.Run(script), 1) << action;
    EXPECT_NE(err.str().find(std::string("script:2: ads ") + action + ": no such ad on screen"), std::string::npos)
        << err.str();
    EXPECT_EQ(out.str(), "") << "the script stops there";
  }
}
