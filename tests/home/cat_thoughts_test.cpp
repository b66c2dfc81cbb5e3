// The cat's idle mood, its thoughts and their order, the sleepy sequence, refusals and the tap
// that leads to a room.
#include <gtest/gtest.h>

#include "cat_fixture.h"
#include <cmath>
#include <set>

#include "core/game_utils.h"

using home_test::CatHome;
using Home::Bubble;
using Home::Character;
using Tutorial = GameManager::Tutorial;

TEST(CatIdle, TheIdleFollowsTheNeedsAtTheirThresholds) {
  struct Case {
    bool sick;
    float feeling, alertness;
    const char* idle;
  };
  // Sickness comes first, then alertness under 0.2, and only then does feeling decide: 0.5 and up
  // is happy, 0.2 up to 0.5 normal, less is sad. So feeling 0.1 with alertness 0.19 gives tired
  // and not sad, while alertness of exactly 0.2 is not tired yet.
  const Case cases[] = {
      {false, 0.5f, 0.9f, "idle_happy"},  {false, 0.49f, 0.9f, "idle_normal"}, {false, 0.2f, 0.9f, "idle_normal"},
      {false, 0.19f, 0.9f, "idle_sad"},   {false, 0.9f, 0.19f, "idle_tired"},  {false, 0.1f, 0.19f, "idle_tired"},
      {false, 0.9f, 0.2f, "idle_happy"},  {true, 0.9f, 0.1f, "idle_sick"},     {true, 0.1f, 0.9f, "idle_sick"},
  };
  // One home serves all rows, so each row sets all three inputs and inherits nothing from the row
  // before.
  CatHome g;
  for (const Case& c : cases) {
    GameState::Current().Chores().SetIsSick(c.sick);
    g.SetNeed(StateType::Feeling, c.feeling);
    g.SetNeed(StateType::Alertness, c.alertness);
    // The idle is chosen anew in this call, and the frame after it lets the animation start.
    g.cat->ResetDefaultAnim();
    g.Frame();
    EXPECT_EQ(g.Anim(), c.idle) << "sick " << c.sick << " feeling " << c.feeling << " alertness " << c.alertness;
  }
}

TEST(CatIdle, DuringTheTutorialTheIdleIsTheStepsAndTheCycleStaysStopped) {
  CatHome g;
  g.cat->StatePause();
  // The sick chore is off and the needs are at 0.9, which would give the happy idle, so the sick
  // one here can only come from the step.
  g.gm->SetTutorialType(Tutorial::Sick);
  g.cat->ResetDefaultAnim();
  g.Frame();
  EXPECT_EQ(g.Anim(), "idle_sick");
  g.gm->SetTutorialType(Tutorial::Pick);
  g.cat->ResetDefaultAnim();
  g.Frame();
  EXPECT_EQ(g.Anim(), "idle_tired");
  // In the tutorial this call must leave the state at None, or thoughts would start in the middle
  // of a guided step.
  g.cat->StateContinue();
  EXPECT_EQ(g.cat->state, Character::State::None);
}

namespace {

// The needs are shares from 0 to 1. Alertness has no field: it stays at the fixture's 0.9, which
// keeps the sleepy sequence out of these cases.
struct ThoughtCase {
  const char* name;
  bool sick, pee;
  float satiety, dirty, feeling;
  const char* animation;
  Bubble::BubbleType icon;
};

void Arrange(CatHome& g, const ThoughtCase& c) {
  GameState::Current().Chores().SetIsSick(c.sick);
  GameState::Current().Chores().SetIsPee(c.pee);
  g.SetNeed(StateType::Satiety, c.satiety);
  g.SetNeed(StateType::Dirty, c.dirty);
  g.SetNeed(StateType::Feeling, c.feeling);
}

}  // namespace

TEST(CatThought, AThoughtComesAfterThreeToFourSecondsInTheOrderOfPriority) {
  // The early rows leave the later causes pressing too, so the winner shows the order: sick,
  // toilet, hunger, bath, play. The last two rows sit on the limits: satiety 0.3 is not hunger but
  // dirty 0.49 calls for a bath, and dirty 0.5 does not, which leaves feeling 0.19 to ask for
  // play.
  const ThoughtCase cases[] = {
      {"sick before all", true, true, 0.1f, 0.1f, 0.1f, "thought_bubble_sick", Bubble::BubbleType::Sick},
      {"toilet before hunger", false, true, 0.1f, 0.1f, 0.1f, "thought_bubble_toilet", Bubble::BubbleType::Toilet},
      {"hunger below 0.3", false, false, 0.29f, 0.1f, 0.1f, "thought_bubble_hungry", Bubble::BubbleType::Hungry},
      {"0.3 is not hungry", false, false, 0.3f, 0.49f, 0.1f, "thought_bubble_bath", Bubble::BubbleType::Bath},
      {"feeling last", false, false, 0.9f, 0.5f, 0.19f, "thought_bubble_play", Bubble::BubbleType::Play},
  };
  for (const ThoughtCase& c : cases) {
    CatHome g;
    Arrange(g, c);
    g.cat->StateContinue();
    float first = g.cat->TimeLeft();
    // The first delay is a whole number of seconds, read before any frame has counted it down, so
    // exact comparison works.
    EXPECT_TRUE(first == 3 || first == 4) << c.name << ": " << first;
    // 2.95 s stops just short of the shorter delay. The wait of up to 1.1 s that follows reaches
    // 4.05 s and so covers the longer one.
    g.Seconds(2.95f);
    EXPECT_NE(g.Anim(), c.animation) << c.name << ": too early";
    EXPECT_FALSE(g.BubbleShown()) << c.name;
    ASSERT_TRUE(g.WaitFor(c.animation, 1.1f)) << c.name << ": plays " << g.Anim();
    EXPECT_TRUE(g.BubbleShown()) << c.name;
    EXPECT_EQ(g.cat->bubble->Current(), c.icon) << c.name;
    EXPECT_EQ(g.cat->AnimName(), c.animation) << c.name;
    // When the thought ends the bubble goes and the next check is 5 to 9 whole seconds away.
    g.Seconds(3.05f);
    EXPECT_FALSE(g.BubbleShown()) << c.name;
    EXPECT_EQ(g.cat->AnimName(), "") << c.name;
    EXPECT_EQ(g.cat->state, Character::State::Thought) << c.name;
    float next = g.cat->TimeLeft() + 0.05f;  // the frames after the end
    EXPECT_GE(next, 4.9f) << c.name;
    EXPECT_LE(next, 9.0f) << c.name;
  }
}

TEST(CatThought, ThoughtsRecurAndTheirDelaysAreWholeSecondsFromFiveToNine) {
  CatHome g;
  g.SetNeed(StateType::Satiety, 0.1f);
  g.cat->StateContinue();
  std::set<int> delays;
  for (int round = 0; round < 12; ++round) {
    // Ten seconds outlast the longest delay of 9, and 3.1 s outlast the thought itself. WaitFor
    // returns on the very frame the idle comes back, which the reading of the new delay relies on.
    ASSERT_TRUE(g.WaitFor("thought_bubble_hungry", 10)) << round;
    ASSERT_TRUE(g.WaitFor("idle_happy", 3.1f)) << round;
    // Set on the frame the thought ended, which has counted that frame already.
    float left = g.cat->TimeLeft() + home_test::kFrame;
    // A delay of 7 reads about 6.983 after its first frame; adding the sixtieth back gives 7,
    // within rounding.
    EXPECT_NEAR(left, std::round(left), 1e-3) << round;
    delays.insert(int(std::lround(left)));
  }
  // The set is sorted, so its first and last members are the shortest and longest delays. The
  // opening wait of 3 or 4 s is not among them, since each reading is taken after a thought has
  // ended.
  EXPECT_GE(*delays.begin(), 5);
  EXPECT_LE(*delays.rbegin(), 9);
  EXPECT_GE(delays.size(), 3u) << "drawn at random";
}

TEST(CatThought, WithNothingPressingTheCatStaysQuietUntilTheNextContinue) {
  CatHome g;
  g.cat->StateContinue();
  g.Seconds(4.1f);
  // The countdown has run out with nothing to think of, and it is not set again, which is why the
  // long wait below stays quiet.
  EXPECT_LE(g.cat->TimeLeft(), 0);
  g.Seconds(20);
  EXPECT_EQ(g.Anim(), "idle_happy");
  EXPECT_FALSE(g.BubbleShown());
  EXPECT_EQ(g.cat->state, Character::State::Thought);
  // Something pressing now waits for the next continue.
  g.SetNeed(StateType::Satiety, 0.1f);
  // Ten seconds is longer than any delay between thoughts, so a countdown still running would have
  // shown itself by now.
  g.Seconds(10);
  EXPECT_EQ(g.Anim(), "idle_happy");
  g.cat->StateContinue();
  EXPECT_TRUE(g.WaitFor("thought_bubble_hungry", 4.1f));
}

TEST(CatThought, TheSleepyCatYawnsAfterASecondThenThinksOfBed) {
  struct Case {
    float feeling;
    const char* toSleep;
  };
  // The two feelings lead to different first animations, but the yawn and the thought of bed that
  // follow are the same.
  for (Case c : {Case{0.6f, "idle_happy_to_sleep"}, Case{0.4f, "idle_angry_to_sleep"}}) {
    CatHome g;
    g.SetNeed(StateType::Alertness, 0.1f);
    g.SetNeed(StateType::Feeling, c.feeling);
    g.cat->StateContinue();
    ASSERT_TRUE(g.WaitFor(c.toSleep, 4.1f)) << c.feeling << " plays " << g.Anim();
    // Anim() already shows the first animation while AnimName() is still empty; it gets a name
    // only with the thought that brings the bubble.
    EXPECT_EQ(g.cat->AnimName(), "");
    EXPECT_FALSE(g.BubbleShown()) << "no bubble during the first animation";
    g.ClearSounds();
    // The yawn is due one second into the first animation: none has sounded at 0.9 s and one has
    // at 1.1 s.
    g.Seconds(0.9f);
    EXPECT_EQ(g.Sounds(SoundType::Yawn), 0);
    g.Seconds(0.2f);
    EXPECT_EQ(g.Sounds(SoundType::Yawn), 1);
    ASSERT_TRUE(g.WaitFor("thought_bubble_sleep", 1.0f));
    EXPECT_EQ(g.cat->AnimName(), "thought_bubble_sleep");
    EXPECT_TRUE(g.BubbleShown());
    EXPECT_EQ(g.cat->bubble->Current(), Bubble::BubbleType::Sleep);
  }
}

TEST(CatAngry, ARefusalPlaysWithItsSoundAndBubbleThenTheCycleGoesOnIfAsked) {
  struct Case {
    Character::AngryState angry;
    bool isContinue;
    const char* animation;
    Bubble::BubbleType icon;
    Character::State after;
  };
  // The flag decides how the refusal ends: with true the cat goes back to thinking, with false it
  // stays at None until something continues it.
  const Case cases[] = {
      {Character::AngryState::Sick, true, "angry_sick", Bubble::BubbleType::Sick, Character::State::Thought},
      {Character::AngryState::Toilet, true, "angry_toilet", Bubble::BubbleType::Toilet, Character::State::Thought},
      {Character::AngryState::Sleep, false, "angry_sleep", Bubble::BubbleType::Sleep, Character::State::None},
  };
  for (const Case& c : cases) {
    CatHome g;
    g.cat->StateContinue();
    g.ClearSounds();
    // The cat is still in its first countdown, with no thought showing, so the refusal is
    // accepted.
    g.cat->Angry(c.angry, c.isContinue);
    g.Frame();
    EXPECT_EQ(g.Anim(), c.animation);
    EXPECT_EQ(g.cat->state, Character::State::Angry);
    EXPECT_EQ(g.Sounds(SoundType::AngryCat), 1);
    EXPECT_TRUE(g.BubbleShown());
    EXPECT_EQ(g.cat->bubble->Current(), c.icon);
    // The refusal lasts about two seconds, so 2.1 s is enough to see its end.
    g.Seconds(2.1f);
    EXPECT_EQ(g.cat->state, c.after) << c.animation;
    EXPECT_FALSE(g.BubbleShown());
    EXPECT_EQ(g.cat->AnimName(), "");
  }
}

TEST(CatAngry, ARefusalDuringAThoughtOrTheTutorialIsDropped) {
  CatHome g;
  GameState::Current().Chores().SetIsSick(true);
  g.cat->StateContinue();
  ASSERT_TRUE(g.WaitFor("thought_bubble_sick", 4.1f));
  g.ClearSounds();
  // The thought on show wins even though the refusal is about the same trouble: no sound, no
  // change of animation or state.
  g.cat->Angry(Character::AngryState::Sick, true);
  g.Frame();
  EXPECT_EQ(g.Anim(), "thought_bubble_sick");
  EXPECT_EQ(g.Sounds(SoundType::AngryCat), 0);
  EXPECT_EQ(g.cat->state, Character::State::Thought);
  // Repeated presses during the refusal do not restart it either.
  g.Seconds(3.1f);
  g.cat->Angry(Character::AngryState::Sick, true);
  g.Seconds(1);
  // This press comes one second into a refusal of about two. Had it restarted the animation, the
  // refusal would still be playing 1.1 s later, when the last check looks.
  g.cat->Angry(Character::AngryState::Sick, true);
  g.Frame();
  EXPECT_EQ(g.Sounds(SoundType::AngryCat), 1);
  g.Seconds(1.1f);
  EXPECT_NE(g.Anim(), "angry_sick") << "ended on time: the second press did not restart it";

  g.gm->SetTutorialType(Tutorial::Play);
  g.cat->Angry(Character::AngryState::Sick, true);
  g.Frame();
  EXPECT_NE(g.Anim(), "angry_sick");
}

TEST(CatTap, TappingAThoughtGoesToItsRoomAndLogsItsEvent) {
  struct Case {
    const char* name;
    Home::RoomType room;
    const char* suffix;
  };
  const Case cases[] = {
      {"hungry", Home::RoomType::Kitchen, "_HUNGRY_BUBBLES_TOUCH"},
      {"angry_sleep", Home::RoomType::Bedroom, "_SLEEP_BUBBLES_TOUCH"},
  };
  for (const Case& c : cases) {
    CatHome g;
    // The bubble comes once from the thought cycle and once from a refusal, as both must lead to
    // their room when tapped.
    if (std::string(c.name) == "hungry") {
      g.SetNeed(StateType::Satiety, 0.1f);
      g.cat->StateContinue();
      ASSERT_TRUE(g.WaitFor("thought_bubble_hungry", 4.1f));
    } else {
      g.cat->Angry(Character::AngryState::Sleep, false);
      g.Frame();
    }
    g.cat->PointerClick();
    g.Seconds(0.5f);
    EXPECT_EQ(g.hm->CurrentRoomType(), c.room) << c.name;
    auto events = g.Events();
    ASSERT_FALSE(events.empty()) << c.name;
    // The tap's event has to be the last one sent, with the game's version between the prefix and
    // the bubble's suffix.
    EXPECT_EQ(events.back(), "EMOJI_" + GameUtils::Version() + c.suffix) << c.name;
    // The refusal was asked not to continue, yet the cat ends up thinking: the change of room
    // starts the cycle again.
    EXPECT_EQ(g.cat->state, Character::State::Thought) << c.name;
  }
}

TEST(CatTap, TappingAnIdleCatOnlyRestartsItsCountdown) {
  CatHome g;
  g.cat->StateContinue();
  // The first delay is 3 or 4 s, so at most 1.5 s of it is left now. More than 2.9 s after the tap
  // can only be a fresh countdown.
  g.Seconds(2.5f);
  std::size_t before = g.Events().size();
  g.Carry({0, 0});  // a press and a release on the cat: a click
  float left = g.cat->TimeLeft();
  EXPECT_GT(left, 2.9f);
  EXPECT_LE(left, 4.0f);
  EXPECT_EQ(g.Events().size(), before);
  EXPECT_EQ(g.hm->CurrentRoomType(), Home::RoomType::Living);
}
