// The tutorial's script as shipped lets each step through exactly what the tutorial asks of the
// player; a script that is missing or wrong in any part is refused whole, naming what is wrong.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include "core/tutorial_script.h"
#include "platform/engine/engine.h"

namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Puts each problem on its own line, so a check can search them all at once without knowing which
// place a problem has in the list. No problems give an empty string.
std::string Joined(const Problems& p) {
  std::string s;
  for (const auto& e : p) s += e + "\n";
  return s;
}

// Checks both directions: a step that lets through too much fails just as one that lets through
// too little. Sleep, for one, must answer yes to RoomBedroom and Lamp and no to SwitchRoom.
TEST(TutorialScript, TheShippedStepsEachLetThroughExactlyTheGesturesTheyAskFor) {
  Problems problems;
  TutorialGate gate = LoadTutorialScript(engine::DefaultAssetDir() + "/data/tutorial.json", HomeTutorialWords(), problems);
  ASSERT_THAT(problems, IsEmpty()) << Joined(problems);
  ASSERT_TRUE(gate.HasScript());
  namespace a = tutorial_action;
  // The tutorial itself moves between rooms in every step but the night's.
  const std::map<std::string, std::set<std::string_view>> asked{
      {"Eat", {a::RoomKitchen, a::Fridge, a::Feed, a::ContinueReward, a::ContinueProfile, a::SwitchRoom}},
      {"Sick", {a::RoomBathroom, a::MedicineBox, a::Feed, a::SwitchRoom}},
      {"Pick", {a::Carry, a::SwitchRoom}},
      {"Toilet", {a::SwitchRoom}},
      {"Sleep", {a::RoomBedroom, a::Lamp}},
      {"Play", {a::RoomLiving, a::SwitchRoom}},
  };
  // Asks() and Idle() answer for the step set last, so SetStep() has to come first in each round.
  for (const auto& [step, gestures] : asked) {
    gate.SetStep(step);
    for (std::string_view action : a::kAll)
      EXPECT_EQ(gate.Asks(action), gestures.count(action) == 1) << step << " asks for " << action;
    // Only the Sick step has an idle of its own; the other five share one.
    EXPECT_EQ(gate.Idle(), step == "Sick" ? "idle_sick" : "idle_tired") << step;
  }
}

// The same gesture has a row for each place here, so the place given to RowFor() decides where the
// hand points.
TEST(TutorialScript, TheCarryingStepShowsTheToiletInTheBathroomAndTheBedElsewhere) {
  Problems problems;
  TutorialGate gate = LoadTutorialScript(engine::DefaultAssetDir() + "/data/tutorial.json", HomeTutorialWords(), problems);
  gate.SetStep("Pick");
  // RowFor() can answer null, so the row is asserted before it is dereferenced below.
  ASSERT_NE(gate.RowFor(tutorial_action::Carry, "Bathroom"), nullptr);
  EXPECT_EQ(gate.RowFor(tutorial_action::Carry, "Bathroom")->hand->to, tutorial_point::Toilet);
  ASSERT_NE(gate.RowFor(tutorial_action::Carry, "Bedroom"), nullptr);
  EXPECT_EQ(gate.RowFor(tutorial_action::Carry, "Bedroom")->hand->to, tutorial_point::Bed);
  // The step has more than one way to finish, and while it is current the end of either carry is
  // accepted.
  EXPECT_TRUE(gate.Ends(tutorial_end::OnToilet));
  EXPECT_TRUE(gate.Ends(tutorial_end::InBed));
}

// A script of two rows that reads without a problem; each case spoils one part of it.
engine::Json GoodScript() {
  // All six steps are declared because a missing one is itself a problem. The order matters to the
  // cases below, which reach in by index: steps[0] is Eat, steps[1] Sick, steps[2] Pick and
  // steps[5] Play.
  engine::Json steps = engine::Json::array();
  for (const char* s : {"Eat", "Sick", "Pick", "Toilet", "Sleep", "Play"}) steps.push_back({{"step", s}, {"idle", "idle_tired"}});
  // A step may let a gesture through without a row that shows it: Eat has no row for SwitchRoom.
  steps[0]["allows"] = {"SwitchRoom"};
  engine::Json script = engine::Json::array();
  // Row 0 has a hand that stays still, given by "at" alone. Row 1 has a moving one, given by
  // "from" and "to" with an offset. The cases on hands spoil one kind or the other, so the two
  // rows cannot be swapped.
  script.push_back({{"step", "Eat"}, {"action", "Fridge"}, {"hand", {{"at", "fridge"}}}, {"ends", "Fridge"}});
  script.push_back({{"step", "Pick"}, {"action", "Carry"}, {"place", "Bathroom"},
                    {"hand", {{"from", "cat"}, {"to", "toilet"}, {"offset", {0, 1}}}}, {"ends", "OnToilet"}});
  return {{"steps", steps}, {"script", script}};
}

TEST(TutorialScript, AScriptWrongInAnyPartIsRefusedWholeWithWhatIsWrong) {
  {
    // The unspoiled script must read without trouble first; otherwise a refusal below would prove
    // nothing about the part that was spoilt.
    Problems problems;
    EXPECT_TRUE(ParseTutorialScript(GoodScript(), HomeTutorialWords(), problems).HasScript()) << Joined(problems);
  }
  // Each case names what is wrong, edits a good script in place and gives a piece of the message
  // it must lead to.
  struct Case {
    const char* what;
    std::function<void(engine::Json&)> spoil;
    const char* problem;
  } cases[] = {
      {"a misspelt gesture", [](engine::Json& j) { j["script"][0]["action"] = "Fridg"; }, "no gesture \"Fridg\""},
      {"a step let through nothing known", [](engine::Json& j) { j["steps"][0]["allows"] = {"Everything"}; }, "names no gesture"},
      {"a row of an undeclared step", [](engine::Json& j) { j["script"][0]["step"] = "Dance"; }, "\"Dance\" is not declared"},
      {"a step the game has not", [](engine::Json& j) { j["steps"][1]["step"] = "Dance"; }, "no tutorial step \"Dance\""},
      {"a missing step", [](engine::Json& j) { j["steps"].erase(5); }, "\"Play\" is missing"},
      {"a step twice", [](engine::Json& j) { j["steps"][1]["step"] = "Eat"; }, "declared twice"},
      {"a step without its idle", [](engine::Json& j) { j["steps"][2].erase("idle"); }, "\"idle\" must be"},
      {"a misspelt key", [](engine::Json& j) { j["script"][0]["hnad"] = j["script"][0]["hand"]; }, "unknown key \"hnad\""},
      {"a hand at no known point", [](engine::Json& j) { j["script"][0]["hand"]["at"] = "moon"; }, "no point \"moon\""},
      {"a hand both still and moving", [](engine::Json& j) { j["script"][0]["hand"]["to"] = "mouth"; }, "either \"at\""},
      {"a hand moved by nonsense", [](engine::Json& j) { j["script"][1]["hand"]["offset"] = "up"; }, "\"offset\" must be [x, y]"},
      {"a row ended by nothing known", [](engine::Json& j) { j["script"][1]["ends"] = "Whenever"; }, "no end of a row \"Whenever\""},
      {"a row without its end", [](engine::Json& j) { j["script"][1].erase("ends"); }, "\"ends\" must be"},
      {"a room the home has not", [](engine::Json& j) { j["script"][1]["place"] = "Attic"; }, "no place \"Attic\""},
      {"no rows", [](engine::Json& j) { j["script"] = engine::Json::array(); }, "must hold the script's rows"},
      {"no steps", [](engine::Json& j) { j.erase("steps"); }, "\"steps\" must be a list"},
  };
  for (const Case& c : cases) {
    // A new script and a new problem list for each case, so that one spoilt part does not carry
    // over into the next.
    engine::Json j = GoodScript();
    c.spoil(j);
    Problems problems;
    TutorialGate gate = ParseTutorialScript(j, HomeTutorialWords(), problems);
    // One wrong part is enough to leave the gate without a script; the parts that are right are
    // not kept.
    EXPECT_FALSE(gate.HasScript()) << c.what;
    // Looks for a piece of the text and not for the whole, because one edit can upset more than
    // one rule: renaming Sick to Dance brings in an unknown step and also leaves Sick undeclared.
    EXPECT_THAT(Joined(problems), HasSubstr(c.problem)) << c.what;
  }
}

// Both failures give a gate without a script, but the messages differ, so a file that is absent
// can be told from one that is there and broken.
TEST(TutorialScript, AMissingOrUnreadableFileGivesNoScript) {
  Problems missing;
  EXPECT_FALSE(LoadTutorialScript("/nonexistent/tutorial.json", HomeTutorialWords(), missing).HasScript());
  EXPECT_THAT(Joined(missing), HasSubstr("cannot read"));

  // TempDir() ends in a separator, so the file name is simply added to it.
  const std::string path = testing::TempDir() + "garbled_tutorial.json";
  // The stream is a temporary that is destroyed at the end of this statement, which flushes and
  // closes the file before it is loaded. A named stream would have to be closed first.
  std::ofstream(path) << "{\"steps\": [{\"step\": \"Eat\",";
  Problems garbled;
  EXPECT_FALSE(LoadTutorialScript(path, HomeTutorialWords(), garbled).HasScript());
  EXPECT_THAT(Joined(garbled), HasSubstr("is not valid JSON"));
  std::remove(path.c_str());
}

}  // namespace
