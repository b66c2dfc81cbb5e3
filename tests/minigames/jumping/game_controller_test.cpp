// A run of the jumping game through its scene: the tower dealt and scrolled, the clock and its
// speed-up, the clocks on the steps, the coins, a run ended by time or in the air, the revival
// once and its clock, the needs while playing, the panels that keep taps away, the best score,
// the doubled reward and the cat's clothes and dirt.
#include <gtest/gtest.h>

#include <string>

#include "minigames/jumping/jumping_fixture.h"
#include "platform/scene/skeleton/skeleton_graphic.h"
#include "shared/cat/cat_body.h"

namespace {

using Run = Jumping::GameController::State;
using Side = Jumping::Item::Side;
// Plays whole runs through the scene and reads the results from the controller, the panels and the
// saved state. Good makes right jumps and Wrong makes one that falls. A run goes from Waiting to
// Playing with the first tap; a fall or an empty clock leads to RevivalOffered, and refusing that,
// or a second fall, leads to Ended, where coins and the best score are saved. Paused stands aside
// from this path. The constant is the length of one frame, used to work out how much clock time a
// jump costs.
constexpr float kFrame = 1.0f / 60;

// The step dealt last: the one at the top of the tower.
Jumping::Item& Top(JumpScene& s) {
  // Starts from step 0 and keeps whichever is higher. Height has to be compared because the steps
  // are reused, so the index does not tell which is on top.
  Jumping::Item* top = s.game->StepAt(0);
  for (const auto& ref : s.game->Items())
    if (ref->transform().AnchoredPosition().y > top->transform().AnchoredPosition().y) top = ref.Get();
  return *top;
}

// Deals the step again on the same side, with or without a clock.
void SetClock(Jumping::Item& step, bool clock) { step.Show(step.Faces() == Side::Left ? 1 : -1, false, clock); }

// The rest of a fall: the revival's countdown runs out and "No thanks" ends the run.
void Decline(JumpScene& s) {
  // The button that refuses the revival appears after a countdown, and 3.1 s is enough to see it
  // out.
  s.Run(3.1f);
  s.game->ButtonNoThanks();
  s.Step();
}

}  // namespace

TEST(JumpingGame, AGoodJumpScoresAndDealsTheStepLeftBehindAtTheTop) {
  JumpScene s;
  ASSERT_TRUE(s.game);
  ASSERT_EQ(s.game->Items().size(), 10u);
  for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(s.game->StepAt(i)->transform().AnchoredPosition().y, 100.0f + 400.0f * float(i));
  EXPECT_EQ(s.game->CurrentState(), Run::Waiting);
  EXPECT_FLOAT_EQ(s.game->TimeLeft(), 30);
  // Read before the jump, since landing makes another step the next one.
  const Side next = s.game->NextSide();
  s.Good();
  EXPECT_EQ(s.game->CurrentState(), Run::Playing);
  EXPECT_EQ(s.game->Score(), 1);
  EXPECT_EQ(s.game->StepId(), 1);
  EXPECT_FLOAT_EQ(s.game->StepAt(1)->transform().AnchoredPosition().y, 100) << "the step jumped to came down to the cat";
  EXPECT_FLOAT_EQ(s.game->StepAt(9)->transform().AnchoredPosition().y, 3300);
  // The tower comes down by 400 a jump. The step left behind would be at -300, and is dealt again
  // 400 above step 9, at 3300 + 400 = 3700.
  EXPECT_FLOAT_EQ(s.game->StepAt(0)->transform().AnchoredPosition().y, 3700) << "the step left is the new top";
  EXPECT_FLOAT_EQ(s.game->CatPosition().x, next == Side::Left ? -200 : 200);
  EXPECT_FLOAT_EQ(s.game->CatPosition().y, 100);
  EXPECT_FLOAT_EQ(s.game->BackgroundOffset().y, 0.45f);
  EXPECT_FALSE(s.game->IsJumping());
}

TEST(JumpingGame, EveryTenPointsPayACoinAndRunTheClockATenthFaster) {
  JumpScene s;
  for (int tens = 1; tens <= 3; ++tens) {
    s.Good(10);
    EXPECT_EQ(s.game->Coins(), tens);
    // The rate grows by 0.1 for every ten points: 1.1, 1.2, then 1.3.
    EXPECT_FLOAT_EQ(s.game->Duration(), 1 + 0.1f * float(tens));
  }
  const float before = s.game->TimeLeft();
  s.Run(1);
  EXPECT_NEAR(before - s.game->TimeLeft(), 1.3f, 0.01f) << "after 30 points the clock runs at 1.3 times real time";
  // The balance is still the 450 the wallet started with, although the run has earned three coins.
  EXPECT_EQ(GameState::Current().Wallet().Balance(LockedType::Coin), 450) << "the coins are paid when the run ends";
}

TEST(JumpingGame, AClockAddsThreeSecondsWhenLandedOnAndIsLostInAFall) {
  for (bool good : {true, false}) {
    SCOPED_TRACE(good ? "landed on" : "fallen onto");
    JumpScene s;
    s.Good();
    Jumping::Item& next = s.NextStep();
    // The clock is put on by hand, so the case does not depend on which scores deal one.
    SetClock(next, true);
    const float before = s.game->TimeLeft();
    if (good) s.Good();
    else s.Wrong();
    EXPECT_FALSE(next.IsElement()) << "the clock is gone either way";
    // The landing adds 3 s, and the jump itself takes 17 frames, about 0.28 s, off the clock. The
    // rate is still 1 below ten points.
    if (good) EXPECT_NEAR(s.game->TimeLeft(), before + 3 - 17 * kFrame, 0.02f);
    else EXPECT_LT(s.game->TimeLeft(), before);
  }
}

TEST(JumpingGame, StepsDealtAtMultiplesOfSevenCarryAClock) {
  {
    JumpScene s;
    s.Good(6);
    EXPECT_FALSE(Top(s).IsElement()) << "dealt at 6";
    s.Good();
    EXPECT_TRUE(Top(s).IsElement()) << "dealt at 7";
  }
  JumpScene s;
  // A fall deals a step too, and a score of 0 counts as a multiple of seven.
  s.Wrong();
  EXPECT_EQ(s.game->Score(), 0);
  EXPECT_TRUE(Top(s).IsElement()) << "dealt at 0, after a fall before the first point";
}

TEST(JumpingGame, NoStepShowsTheMarkBeforeFiftyPoints) {
  JumpScene s;
  s.Good(49);
  ASSERT_EQ(s.game->Score(), 49);
  for (const auto& step : s.game->Items()) EXPECT_FALSE(step->IsFall());
}

TEST(JumpingGame, ARunThatEndsByTimeOffersTheRevivalThenPaysAndKeepsTheBest) {
  JumpScene s;
  s.Good(10);
  // Forty seconds cover both the 30 s clock and the revival's countdown after it.
  s.Run(40);
  EXPECT_EQ(s.game->CurrentState(), Run::RevivalOffered);
  EXPECT_TRUE(s.Shown("Canvas/Revival"));
  EXPECT_TRUE(s.Shown("Canvas/Revival/Card/ButtonNoThanks")) << "its countdown is over";
  s.game->ButtonNoThanks();
  s.Step();
  EXPECT_EQ(s.game->CurrentState(), Run::Ended);
  EXPECT_TRUE(s.Shown("Canvas/EndGame"));
  EXPECT_FALSE(s.Shown("Canvas/Revival"));
  // Ten points earned one coin, added to the starting 450.
  EXPECT_EQ(s.Coins(), 451);
  EXPECT_EQ(GameState::Current().Progress().JumpingScore(), 10);
}

TEST(JumpingGame, TimeRunningOutInTheAirEndsTheRunWhenTheJumpLands) {
  JumpScene s;
  s.Good();
  // A clock on the next step would add 3 s at the landing and keep the run alive.
  SetClock(s.NextStep(), false);
  while (s.game->TimeLeft() > 0.1f) s.Step();
  s.Tap(s.game->NextSide());
  // At most 0.1 s was left at the tap, so the clock runs out while the jump, about 0.28 s long, is
  // still in the air.
  s.Run(0.1f);
  EXPECT_LE(s.game->TimeLeft(), 0);
  EXPECT_TRUE(s.game->IsJumping());
  EXPECT_EQ(s.game->CurrentState(), Run::Playing);
  s.Run(0.15f);
  // The jump under way is still allowed to land and score before the run stops.
  EXPECT_EQ(s.game->Score(), 2);
  EXPECT_EQ(s.game->CurrentState(), Run::RevivalOffered);
}

TEST(JumpingGame, ARevivalPutsTheCatBackOnItsStepWithAtLeastFifteenSeconds) {
  const float cases[] = {4, 20};  // seconds left at the fall
  for (float left : cases) {
    SCOPED_TRACE(left);
    JumpScene s;
    s.VideosPay();
    s.Good();
    while (s.game->TimeLeft() > left) s.Step();
    s.Wrong();
    ASSERT_EQ(s.game->CurrentState(), Run::RevivalOffered);
    EXPECT_FLOAT_EQ(s.game->CatPosition().y, -400) << "fallen below the step";
    // Read at the offer, as the fall itself has used up a little more of the clock.
    const float offered = s.game->TimeLeft();
    s.game->ButtonRevival();
    s.Step();
    EXPECT_EQ(s.game->CurrentState(), Run::Playing);
    EXPECT_FALSE(s.Shown("Canvas/Revival"));
    // With about 4 s left the clock is raised to 15, and with about 20 it is left alone: the
    // revival sets a floor and does not add time.
    EXPECT_NEAR(s.game->TimeLeft(), std::max(offered, 15.0f), 0.05f);
    const Jumping::Item& step = *s.game->StepAt(s.game->StepId());
    EXPECT_FLOAT_EQ(s.game->CatPosition().x, step.Faces() == Side::Left ? -200 : 200);
    EXPECT_FLOAT_EQ(s.game->CatPosition().y, 100);
    s.Good();
    EXPECT_EQ(s.game->Score(), 2) << "the run goes on from its score";
  }
}

TEST(JumpingGame, TheRevivalIsOfferedOnceARun) {
  JumpScene s;
  s.VideosPay();
  s.Good();
  s.Wrong();
  ASSERT_EQ(s.game->CurrentState(), Run::RevivalOffered);
  s.game->ButtonRevival();
  s.Good();
  s.Wrong();
  // The second fall ends the run directly, so Decline is not needed here.
  EXPECT_EQ(s.game->CurrentState(), Run::Ended);
  EXPECT_FALSE(s.Shown("Canvas/Revival"));
  EXPECT_TRUE(s.Shown("Canvas/EndGame"));
}

TEST(JumpingGame, AVideoThatPaysNothingLeavesTheOfferAsItWas) {
  JumpScene s;
  s.Good();
  s.Wrong();
  // No consent in a test, so no video comes and no answer either.
  s.game->ButtonRevival();
  // Six seconds go well past the countdown, and the offer still stands: it waits for an answer and
  // does not lapse.
  s.Run(6);
  EXPECT_EQ(s.game->CurrentState(), Run::RevivalOffered);
  EXPECT_TRUE(s.Shown("Canvas/Revival"));
}

TEST(JumpingGame, PlayRaisesTheFeelingAndTheDirtStepTakesCleanlinessNoLowerThanZero) {
  struct Case {
    float clean, after;  // raw cleanliness at the start, and 30 s of play later without its decay
  } cases[] = {{0.5f, 0}, {0, 0}, {50, 49}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clean);
    JumpScene s;
    GameState& state = GameState::Current();
    state.Addition(StateType::Dirty, c.clean);
    const engine::Ticks set = s.clock.Now();
    const float feeling = s.Need(StateType::Feeling);
    s.Good();
    // The jump's 0.28 s and this 1.8 s make just over two seconds of play, so the feeling has gone
    // up twice by 5.
    s.Run(1.8f);
    EXPECT_NEAR(s.Need(StateType::Feeling), feeling + 10, 0.1f) << "5 a second of play";
    s.Run(28.4f);
    // There are 6e8 ticks in a minute, each of 100 ns.
    const double minutes = double(s.clock.Now() - set) / 6e8;
    const float decay = float(minutes) * state.Needs().Get(StateType::Dirty).reduce;
    // Time also lowers cleanliness by itself, so that decay is taken off the expected value. Play
    // costs 1 over the run: 50 gives 49, while 0.5 stops at 0 and does not go to -0.5.
    EXPECT_NEAR(s.Need(StateType::Dirty), std::max(0.0f, c.after - (c.after > 0 ? decay : 0)), 0.05f);
  }
}

TEST(JumpingGame, ATapOnTheMiddleLineStartsTheRunButJumpsNowhere) {
  JumpScene s;
  s.TapAt(0);
  // Longer than a whole jump, so one started by the tap would have landed and changed the step.
  s.Run(0.3f);
  EXPECT_EQ(s.game->CurrentState(), Run::Playing);
  EXPECT_FALSE(s.game->IsJumping());
  EXPECT_EQ(s.game->StepId(), 0);
  EXPECT_FLOAT_EQ(s.game->BackgroundOffset().y, 0);
  s.Good();
  EXPECT_EQ(s.game->Score(), 1) << "the next tap jumps";
}

TEST(JumpingGame, TheRevivalEndAndPausePanelsKeepTapsFromThePlayArea) {
  auto tapBoth = [](JumpScene& s) {
    s.Tap(Side::Left);
    s.Tap(Side::Right);
    // Long enough for a jump to finish, had either tap got through the panel.
    s.Run(0.3f);
  };
  JumpScene s;
  s.Good();
  s.Wrong();
  ASSERT_EQ(s.game->CurrentState(), Run::RevivalOffered);
  const int id = s.game->StepId();
  tapBoth(s);
  EXPECT_EQ(s.game->CurrentState(), Run::RevivalOffered);
  EXPECT_EQ(s.game->StepId(), id);
  EXPECT_FALSE(s.game->IsJumping());
  Decline(s);
  ASSERT_EQ(s.game->CurrentState(), Run::Ended);
  tapBoth(s);
  EXPECT_EQ(s.game->CurrentState(), Run::Ended);
  EXPECT_EQ(s.game->StepId(), id);

  JumpScene p;
  p.Good();
  p.game->ButtonPause();
  const float time = p.game->TimeLeft();
  tapBoth(p);
  EXPECT_EQ(p.game->CurrentState(), Run::Paused);
  EXPECT_EQ(p.game->Score(), 1);
  EXPECT_FLOAT_EQ(p.game->TimeLeft(), time) << "the clock stands while paused";
  p.game->ButtonPauseContinue();
  p.Good();
  EXPECT_EQ(p.game->Score(), 2);
}

TEST(JumpingGame, TheBestIsSavedAndTheBadgeShownOnlyAboveTheSavedBest) {
  struct Case {
    int saved, score;
    bool record;
  } cases[] = {{2, 2, false}, {2, 3, true}};
  // Equalling the best is not a record: 2 against 2 shows no badge and 3 against 2 does.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    JumpScene s;
    GameState::Current().Progress().SetJumpingScore(c.saved);
    s.Good(c.score);
    s.Wrong();
    Decline(s);
    ASSERT_EQ(s.game->CurrentState(), Run::Ended);
    EXPECT_EQ(s.Shown("Canvas/EndGame/Card/High"), c.record);
    EXPECT_EQ(GameState::Current().Progress().JumpingScore(), c.record ? c.score : c.saved);
  }
}

TEST(JumpingGame, TheDoubledRewardPaysTheRunsCoinsOnceMore) {
  JumpScene s;
  s.VideosPay();
  s.Good(10);
  s.Wrong();
  Decline(s);
  ASSERT_EQ(s.Coins(), 451);
  ASSERT_TRUE(s.Shown("Canvas/EndGame/Card/ButtonX2"));
  s.game->ButtonEndRewardX2();
  // The second press must pay nothing, or the balance would be 453.
  s.game->ButtonEndRewardX2();
  EXPECT_EQ(s.Coins(), 452);
  EXPECT_FALSE(s.Shown("Canvas/EndGame/Card/ButtonX2"));
}

TEST(JumpingGame, ARunWithoutCoinsOffersNoVideoToDoubleThem) {
  JumpScene s;
  // Three points are short of the ten that earn a coin, so there is nothing to double.
  s.Good(3);
  s.Wrong();
  Decline(s);
  EXPECT_FALSE(s.Shown("Canvas/EndGame/Card/ButtonX2"));
}

TEST(JumpingGame, TheCatWearsTheSavedOutfitAndShowsItsDirt) {
  JumpScene s;
  // Saved after the scene is up, so the scene has to be loaded again for the cat to be dressed
  // from it.
  GameState::Current().Wardrobe().FashionUsing("Hat", "Crown");
  // The next run is dressed as the wardrobe is now.
  ASSERT_TRUE(s.eng.world().LoadScene("GameJumping"));
  s.Step();
  s.Step();
  CatBody* cat = s.Find("Canvas/Tower/Cat")->GetComponent<CatBody>();
  engine::Skeleton* skeleton = cat->anim->skeleton();
  ASSERT_TRUE(skeleton);
  EXPECT_EQ(skeleton->GetSkin()->name, "custom");
  EXPECT_TRUE(skeleton->GetAttachment("hat")) << "the crown";
  int marks = 0;
  // Each mark has its own slot, d1 to d10, and a slot with an attachment adds one to the count.
  for (int k = 1; k <= 10; ++k) marks += skeleton->GetAttachment("TURNON-d" + std::to_string(k)) != nullptr;
  EXPECT_EQ(marks, 10) << "a new cat is as dirty as can be";
}
