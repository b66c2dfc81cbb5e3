/*
 * Drives a tutorial gate through a small script and checks what each step asks for, allows and
 * ends on. SetStep picks the running step, and every later answer depends on it: Asks, Allows,
 * Ends, Idle and RowFor look only at that step's entries. Free play allows everything and asks for
 * nothing, while a named step without an entry allows nothing beyond what it asks for.
 */
#include "framework/tutorial_gate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Two steps of a small script: feeding, with a door the step keeps open, then carrying, whose
// hand depends on the room.
TutorialGate SmallScript() {
  std::vector<TutorialGate::Step> steps{{"Eat", "idle_tired", {"SwitchRoom"}}, {"Pick", "idle_sick", {}}};
  // Order matters for the two Carry rows, as the first match wins: with the row for any room on
  // top, the bathroom would get "bed" instead of "toilet".
  std::vector<TutorialGate::Row> rows{
      {"Eat", "Fridge", "", TutorialGate::Hand{"fridge", "", {}}, "Fridge"},
      {"Eat", "Feed", "", TutorialGate::Hand{"food", "mouth", {}}, "LevelUp"},
      {"Pick", "Carry", "Bathroom", TutorialGate::Hand{"cat", "toilet", {0, 1}}, "OnToilet"},
      {"Pick", "Carry", "", TutorialGate::Hand{"cat", "bed", {0, 1}}, "InBed"},
      {"Pick", "", "", std::nullopt, "Flushed"},
  };
  return TutorialGate(std::move(steps), std::move(rows));
}

TEST(TutorialGate, AStepAsksForExactlyItsGesturesAndWhatItLetsThrough) {
  TutorialGate gate = SmallScript();
  // "Sink" belongs to no step. The empty action is tried because the "Flushed" row has an empty
  // gesture, which must not count as one being asked for.
  const char* actions[] = {"Fridge", "Feed", "SwitchRoom", "Carry", "Sink", ""};
  struct Case {
    const char* step;
    std::vector<std::string> asked;
  } cases[] = {{"Eat", {"Fridge", "Feed", "SwitchRoom"}}, {"Pick", {"Carry"}}};
  for (const Case& c : cases) {
    gate.SetStep(c.step);
    for (const char* a : actions) {
      bool expected = std::find(c.asked.begin(), c.asked.end(), a) != c.asked.end();
      EXPECT_EQ(gate.Asks(a), expected) << c.step << " asks " << a;
      EXPECT_EQ(gate.Allows(a), expected) << c.step << " allows " << a;
    }
  }
}

TEST(TutorialGate, FreePlayAllowsEverythingAndAsksForNothing) {
  TutorialGate gate = SmallScript();
  // A scripted step runs first, so the checks also show that nothing of it lingers in free play.
  gate.SetStep("Eat");
  gate.SetStep(TutorialGate::kFreePlay);
  EXPECT_FALSE(gate.Running());
  EXPECT_TRUE(gate.Allows("Sink"));
  EXPECT_FALSE(gate.Asks("Fridge")) << "nothing goes ahead under the lock";
  EXPECT_FALSE(gate.Ends("LevelUp"));
  EXPECT_EQ(gate.Idle(), "");
  gate.SetStep("");
  EXPECT_FALSE(gate.Running()) << "an empty step is free play too";
}

TEST(TutorialGate, OnlyTheRunningStepsRowsEndItAndGiveItsIdle) {
  TutorialGate gate = SmallScript();
  gate.SetStep("Pick");
  // Ends takes no room, so the event of a row bound to the bathroom ends the step wherever it
  // comes from.
  EXPECT_TRUE(gate.Ends("OnToilet"));
  EXPECT_TRUE(gate.Ends("Flushed")) << "a row without a gesture waits for its event";
  EXPECT_FALSE(gate.Ends("LevelUp")) << "another step's end";
  EXPECT_EQ(gate.Idle(), "idle_sick");
  gate.SetStep("Toilet");
  EXPECT_TRUE(gate.Running()) << "a step the script does not know still runs";
  EXPECT_FALSE(gate.Asks("Carry")) << "but asks for nothing";
  EXPECT_EQ(gate.Idle(), "");
}

TEST(TutorialGate, TheRowOfAGestureIsTheFirstThatHoldsInThePlace) {
  TutorialGate gate = SmallScript();
  gate.SetStep("Pick");
  const TutorialGate::Row* bath = gate.RowFor("Carry", "Bathroom");
  ASSERT_NE(bath, nullptr);
  EXPECT_EQ(bath->hand->to, "toilet");
  // No row names "Bedroom", so the search passes the bathroom row and stops at the one with an
  // empty place.
  const TutorialGate::Row* bedroom = gate.RowFor("Carry", "Bedroom");
  ASSERT_NE(bedroom, nullptr);
  EXPECT_EQ(bedroom->hand->to, "bed") << "the row for any room";
  EXPECT_EQ(gate.RowFor("Fridge"), nullptr) << "a row of another step";
}

TEST(TutorialGate, WithoutAScriptAStepAsksForNothing) {
  TutorialGate gate;
  EXPECT_FALSE(gate.HasScript());
  // A named step still locks without a script: Allows is false here, where free play would say
  // true.
  gate.SetStep("Eat");
  EXPECT_FALSE(gate.Asks("Fridge"));
  EXPECT_FALSE(gate.Allows("Fridge"));
}

}  // namespace
