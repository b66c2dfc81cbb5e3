// The home cat walking and carried as its brain has it: the walk ends in a thought, presses
// wait for the lock and the cat's state, a lift pauses the thought cycle and cancels the
// pending timers, a drop thinks again. The body's own walk and carry: tests/shared/cat.
#include <gtest/gtest.h>

#include "cat_fixture.h"

using home_test::CatHome;
using Home::Character;

namespace {

// The artwork faces left at a scale of 1; -1 mirrors it to face right.
float ScaleX(const CatHome& g) { return g.cat->transform().LocalScale().x; }

}  // namespace

TEST(CatWalk, AWalkGoesAtOneUnitASecondAndEndsExactlyOnTheTarget) {
  CatHome g;
  g.cat->StateContinue();
  engine::Vec2 start = g.CatAt();
  // At one unit a second and 60 frames a second, 2.5 units take 150 frames. The steps below run 1,
  // 74 and 74, which is 149 with the cat still walking, and then the one that arrives.
  g.cat->WalkingToTarget({start.x + 2.5f, 0, 0});
  EXPECT_EQ(g.cat->state, Character::State::Move);
  g.Frame();
  EXPECT_EQ(g.Anim(), "walk");
  EXPECT_EQ(ScaleX(g), -1) << "walking right shows the mirrored artwork";
  g.Frames(74);  // 75 frames: 1.25 s
  EXPECT_NEAR(g.CatAt().x, start.x + 1.25f, 1e-3);
  EXPECT_FLOAT_EQ(g.CatAt().y, start.y) << "a walk keeps to the floor line";
  g.Frames(74);
  EXPECT_EQ(g.cat->state, Character::State::Move) << "one frame short";
  g.Frame();
  // Compared exactly: the last step has to land on the target itself, with no rounding left over
  // from 150 additions.
  EXPECT_EQ(g.CatAt().x, start.x + 2.5f);
  EXPECT_EQ(g.cat->state, Character::State::Thought);
  g.Frame();
  EXPECT_EQ(g.Anim(), "idle_happy");
}

TEST(CatWalk, APressAtTheCatsOwnXHidesTheBubbleButStartsNoWalk) {
  CatHome g;
  g.SetNeed(StateType::Satiety, 0.1f);
  g.cat->StateContinue();
  ASSERT_TRUE(g.WaitFor("thought_bubble_hungry", 4.1f));
  ASSERT_TRUE(g.BubbleShown());
  // The target is the cat's own x, so there is no distance to walk. Only the bubble goes; the
  // thought's animation and state run on.
  g.cat->WalkingToTarget({g.CatAt().x, 0, 0});
  EXPECT_FALSE(g.BubbleShown());
  EXPECT_EQ(g.cat->state, Character::State::Thought);
  g.Frame();
  EXPECT_EQ(g.Anim(), "thought_bubble_hungry");
}

TEST(CatWalk, PressesAreIgnoredUnderTheLockAndWhenTheCatIsPausedOrAngry) {
  CatHome g;
  engine::Vec2 start = g.CatAt();
  g.cat->StatePause();
  g.cat->WalkingToTarget({start.x + 2, 0, 0});
  EXPECT_EQ(g.cat->state, Character::State::None);
  g.cat->StateContinue();
  // The lock is set directly here, without a named hold, and must be cleared the same way before
  // the next case.
  GameManager::IsAction = true;
  g.cat->WalkingToTarget({start.x + 2, 0, 0});
  EXPECT_EQ(g.cat->state, Character::State::Thought);
  GameManager::IsAction = false;
  g.cat->Angry(Character::AngryState::Sick, true);
  g.cat->WalkingToTarget({start.x + 2, 0, 0});
  EXPECT_EQ(g.cat->state, Character::State::Angry);
  // A second goes by before the place is checked, so a walk that had been put off and not refused
  // would show.
  g.Seconds(1);
  EXPECT_EQ(g.CatAt().x, start.x);
}

TEST(CatCarry, ACarryStopsAtItsClamps) {
  struct Case {
    const char* name;
    engine::Vec2 by;
    float dx, dy;  // where the cat stops, from its standing point, in clamps
    float facing;
  };
  // The offsets are larger than the clamps, so the clamp decides where the cat stops. Downwards it
  // allows only half as much: with a clamp of 2 on y the cat could rise by 2 and sink by 1.
  const Case cases[] = {
      {"far left", {-8, 0}, -1, 0, 1},
      {"far right", {8, 0}, 1, 0, -1},
      {"down", {0, -3}, 0, -0.5f, 1},
      {"up", {0, 4}, 0, 1, 1},
  };
  for (const Case& c : cases) {
    CatHome g;
    g.cat->StateContinue();
    engine::Vec3 origin = g.cat->Origin();
    g.ClearSounds();
    // The cat is kept in the hand, since a release would start the fall and change both place and
    // animation.
    g.Carry(c.by, false);
    EXPECT_EQ(g.Anim(), "lift") << c.name;
    EXPECT_EQ(g.Sounds(SoundType::PickUpHappyCat), 1) << c.name;
    EXPECT_EQ(g.cat->state, Character::State::None) << c.name;
    EXPECT_FLOAT_EQ(g.CatAt().x, origin.x + c.dx * g.cat->clamp.x) << c.name;
    EXPECT_FLOAT_EQ(g.CatAt().y, origin.y + c.dy * g.cat->clamp.y) << c.name;
    // A carry straight up or down gives no side to turn to, so facing is checked only for the
    // sideways cases.
    if (c.by.x != 0) {
      EXPECT_EQ(ScaleX(g), c.facing) << c.name;
    }
  }
}

TEST(CatCarry, ALiftCancelsTheGamesPendingTimers) {
  CatHome g;
  g.SetNeed(StateType::Alertness, 0.1f);
  g.cat->StateContinue();
  // The yawn is set to sound one second after this animation begins, so the lift below comes while
  // its timer is still waiting.
  ASSERT_TRUE(g.WaitFor("idle_happy_to_sleep", 4.1f));
  g.ClearSounds();
  g.Carry({1, 0.5f}, false);
  // 1.5 s is past the moment the yawn was due, so silence means the timer was cancelled and not
  // merely late.
  g.Seconds(1.5f);
  EXPECT_EQ(g.Sounds(SoundType::Yawn), 0) << "the yawn was due after the lift";
}

TEST(CatCarry, ADropOnNoItemFallsToTheFloorLineAndThinksAgain) {
  CatHome g;
  g.cat->StateContinue();
  engine::Vec3 origin = g.cat->Origin();
  g.Carry({1.5f, 0.8f});
  // The drop takes the lock for the length of the landing, and the cat is still in the air on this
  // frame.
  EXPECT_TRUE(GameManager::IsAction);
  EXPECT_EQ(g.Anim(), "lift_to_idle");
  EXPECT_GT(g.CatAt().y, origin.y);
  g.Seconds(0.3f);
  EXPECT_FLOAT_EQ(g.CatAt().y, origin.y);
  EXPECT_NEAR(g.CatAt().x, origin.x + 1.5f, 1e-4);
  // Position() is kept apart from the transform, so a fall that moved only the transform would
  // leave later moves starting from the old height.
  EXPECT_FLOAT_EQ(g.cat->Position().y, origin.y) << "the tracked position follows the fall";
  // This is 0.65 s after the drop: the landing is over, the lock is given back and the thought
  // cycle runs again.
  g.Seconds(0.35f);
  EXPECT_FALSE(GameManager::IsAction);
  EXPECT_EQ(g.cat->state, Character::State::Thought);
  EXPECT_EQ(g.cat->gameObject().parent(), g.Find("Living"));
}

TEST(CatCarry, ACatLiftedAndBroughtBackToThePressStillComesDown) {
  CatHome g;
  g.cat->StateContinue();
  engine::Vec2 start = g.CatAt() + engine::Vec2{0, 1};
  g.Press(start);
  // Ten moves of 0.05 raise the pointer by 0.5, enough to turn the press into a lift.
  for (int i = 1; i <= 10; ++i) g.Move(start + engine::Vec2{0, 0.05f * float(i)});
  ASSERT_EQ(g.Anim(), "lift");
  // The pointer goes back to exactly where it was pressed. Judged by distance alone the release
  // would look like a click, so the cat must remember that it was lifted.
  for (int i = 9; i >= 0; --i) g.Move(start + engine::Vec2{0, 0.05f * float(i)});
  g.Release(start);
  EXPECT_EQ(g.Anim(), "lift_to_idle") << "not left hanging in the lift";
  g.Seconds(0.7f);
  EXPECT_FALSE(GameManager::IsAction);
  EXPECT_EQ(g.cat->state, Character::State::Thought);
}

TEST(CatCarry, PressesOnTheCatAreIgnoredUnderTheLockExceptInThePickStep) {
  CatHome g;
  GameManager::IsAction = true;
  g.Press(g.CatAt() + engine::Vec2{0, 1});
  EXPECT_FALSE(g.cat->IsPicked());
  g.Release(g.CatAt() + engine::Vec2{0, 1});
  // The lock is still set from above: the guided step asks the player to pick the cat up, so it
  // lets the press through all the same.
  g.gm->SetTutorialType(GameManager::Tutorial::Pick);
  g.Press(g.CatAt() + engine::Vec2{0, 1});
  EXPECT_TRUE(g.cat->IsPicked());
}

TEST(CatSafety, AHoldLeftWhileTheCatPlainlyIdlesIsReportedOnceAndStillHolds) {
  CatHome g;
  InputLock::Hold forgotten = GameManager::IsAction.Take("an action that never ends");
  g.Seconds(4.9f);
  EXPECT_EQ(GameManager::IsAction.StuckReports(), 0);
  // The report comes after about five seconds of waiting: nothing at 4.9 s, one at 5.05 s.
  g.Seconds(0.15f);
  EXPECT_EQ(GameManager::IsAction.StuckReports(), 1);
  EXPECT_TRUE(g.Logged("the input lock stays held with nothing going on (held by an action that never ends)"));
  EXPECT_TRUE(GameManager::IsAction) << "no release behind the owner's back";
  // Another six seconds is longer than the whole first wait, so a report that repeated would have
  // come again by now.
  g.Seconds(6);
  EXPECT_EQ(GameManager::IsAction.StuckReports(), 1) << "once for the same wait";
  forgotten.Release();
  EXPECT_FALSE(GameManager::IsAction);
  // The count belongs to the lock, which outlives this home, so it is cleared here to keep it out
  // of later tests.
  GameManager::IsAction.ForgetStuckReports();
}

TEST(CatSafety, NothingIsReportedWhileAnotherAnimationPlaysOrTheTutorialRuns) {
  CatHome g;
  InputLock::Hold hold = GameManager::IsAction.Take("a long action");
  // A sleeping cat plays something other than its idle, so a held lock is taken as part of
  // something going on, even after six seconds.
  g.cat->Sleeping(true);
  g.Seconds(6);
  EXPECT_EQ(GameManager::IsAction.StuckReports(), 0) << "not the idle animation";
  g.cat->Sleeping(false);
  // A sick cat in the tutorial's sick step idles exactly as it would outside it.
  GameState::Current().Chores().SetIsSick(true);
  g.gm->SetTutorialType(GameManager::Tutorial::Sick);
  g.cat->ResetDefaultAnim();
  g.Seconds(6);
  // This makes sure the cat does look idle. If it played anything else, the missing report would
  // prove nothing about the tutorial.
  ASSERT_EQ(g.Anim(), g.cat->IdleAnimationName());
  EXPECT_EQ(GameManager::IsAction.StuckReports(), 0) << "the tutorial keeps its lock";
  // No frame runs between leaving the tutorial and releasing the hold, so the lock is never seen
  // held by an idle cat outside a step.
  g.gm->SetTutorialType(GameManager::Tutorial::None);
  hold.Release();
}
