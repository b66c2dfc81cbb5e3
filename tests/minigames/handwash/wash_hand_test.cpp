// The sink: soaping the paws, the running water washing only soaped paws, the day's coin paid
// once, the duck in the basin, and the way back to the bathroom.
#include <algorithm>

#include <gtest/gtest.h>

#include "framework/audio/audio_manager.h"
#include "framework/audio/audio_source_pool.h"
#include "minigames/handwash/bubble_pool.h"
#include "minigames/handwash/wash_hand_fixture.h"

namespace {

// Plays the sink view, partly with presses on the screen and partly by calling its handlers
// directly. A wash needs three things together: a soaped paw, running water, and the paw lowered
// to within kWashDistance; the next step then marks the paw washed and starts its fade. When both
// paws are washed and the day's chore is still open, the coin is paid and the chore closed. Most
// checks therefore come after a Step or Run, and those made right after a call show what the view
// does at once.
TEST(WashHandScene, OpensWithBothPawsDirtyTheTapOffAndTheBasinEmpty) {
  WashScene s;
  ASSERT_NE(s.view, nullptr);
  EXPECT_FLOAT_EQ(s.Dirt(true), 1);
  EXPECT_FLOAT_EQ(s.Dirt(false), 1);
  EXPECT_FALSE(s.view->useWash);
  EXPECT_FALSE(s.Find("Canvas/WashHand/WaterFall")->activeSelf());
  EXPECT_FLOAT_EQ(s.view->water->color.a, 0);
  // Both paws start out of reach of the water.
  s.view->ButtonWash();
  // The distances are read after a step with the tap on, so that the view has had a frame to
  // measure them.
  s.Step();
  EXPECT_GT(s.view->leftDistance, Handwash::WashHand::kWashDistance);
  EXPECT_GT(s.view->rightDistance, Handwash::WashHand::kWashDistance);
}

TEST(WashHandScene, RubbingInOnePlaceLeavesOneBubbleAndAWholeUnitMakesTheNext) {
  struct Case {
    float step;
    int bubbles;
  };
  for (Case c : {Case{0.0f, 1}, Case{0.5f, 1}, Case{0.99f, 1}, Case{1.0f, 2}, Case{1.5f, 2}}) {
    WashScene s;
    engine::Vec2 p = s.OnPaw(true);
    // The distance is counted from the last bubble and not from the last move. In the 1.0 case the
    // finger goes only 0.99 from the middle point but a whole unit from the first, and that makes
    // the second bubble. Exactly one unit is enough.
    s.Rub({p, {p.x, p.y + 0.01f}, {p.x, p.y + c.step}});
    EXPECT_EQ(Handwash::ShownBubbles(s.view->poolLeft), c.bubbles) << "a move of " << c.step;
    EXPECT_TRUE(s.view->isSoapLeft);
    EXPECT_FALSE(s.view->isSoapRight);
    EXPECT_EQ(s.view->poolRight.size(), 0u);
  }
}

TEST(WashHandScene, BubblesFollowTheirPaw) {
  WashScene s;
  engine::Vec2 p = s.OnPaw(false);
  s.Rub({p});
  ASSERT_EQ(s.view->poolRight.size(), 1u);
  engine::Object& bubble = s.view->poolRight[0]->gameObject();
  EXPECT_EQ(bubble.parent(), &s.Paw(false));
  float before = bubble.transform().Position().y;
  s.Lower(false);
  // The bubble is the paw's child, so lowering the paw carries it down with no code of its own.
  EXPECT_LT(bubble.transform().Position().y, before - 1);
}

TEST(WashHandScene, TheSoapGoesBackToItsDishWhenLetGo) {
  WashScene s;
  engine::Object& soap = *s.Find("Canvas/WashHand/Soap");
  engine::Vec3 rest = soap.transform().LocalPosition();
  s.Press(s.WorldOf(soap));
  EXPECT_TRUE(s.view->useSoap);
  EXPECT_EQ(s.view->iconSoap->sprite, s.view->soapHeld) << "the press is answered at once";
  s.Move({0, 0});
  EXPECT_NEAR(soap.transform().Position().x, 0, 1e-3);
  s.Release({0, 0});
  EXPECT_FALSE(s.view->useSoap);
  // The soap was dragged to the world's origin, so being back at its old local position shows that
  // the release moved it.
  EXPECT_NEAR(soap.transform().LocalPosition().x, rest.x, 1e-3);
  EXPECT_NEAR(soap.transform().LocalPosition().y, rest.y, 1e-3);
  EXPECT_EQ(s.view->iconSoap->sprite, s.view->soapNormal);
}

TEST(WashHandScene, TheEleventhBubbleOnAPawReusesItsOldest) {
  WashScene s;
  engine::Vec2 tip = s.WorldOf(s.Paw(true));
  s.Press(s.WorldOf(*s.Find("Canvas/WashHand/Soap")));
  // Up and down the paw, a unit and a bit apart: each stroke makes a bubble.
  for (int i = 0; i < 10; ++i) s.Move({tip.x + (i % 2 ? 0.5f : -0.5f), tip.y + 0.5f + 1.1f * float(i % 5)});
  // The strokes are 1 apart in x and at least 1.1 apart in y, so each of the ten moves is far
  // enough from the last bubble to make another.
  ASSERT_EQ(s.view->poolLeft.size(), 10u);
  engine::Object* oldest = &s.view->poolLeft.front()->gameObject();
  // The last bubble is at 0.5, 4.9 from the tip, so this move is about 1.2 long and calls for
  // another bubble with the list already full.
  s.Move({tip.x, tip.y + 6.0f});
  EXPECT_EQ(s.view->poolLeft.size(), 10u) << "no eleventh bubble is made";
  EXPECT_EQ(&s.view->poolLeft.back()->gameObject(), oldest) << "the oldest is taken and counts as the newest";
  EXPECT_NEAR(oldest->transform().Position().y, tip.y + 6.0f, 1e-3);
}

TEST(WashHandScene, AnUnsoapedPawUnderRunningWaterStaysDirty) {
  WashScene s;
  s.view->ButtonWash();
  s.Lower(true);
  s.Run(1);
  // The paw really is within the water's reach, which leaves the lack of soap as the reason it
  // stays dirty.
  EXPECT_LE(s.view->leftDistance, Handwash::WashHand::kWashDistance);
  EXPECT_FALSE(s.view->leftHandWashed);
  EXPECT_FLOAT_EQ(s.Dirt(true), 1);
  EXPECT_FALSE(s.view->leftStarFx->activeSelf());
}

TEST(WashHandScene, ASoapedPawUnderTheWaterComesOutCleanAndSparkles) {
  WashScene s;
  s.Rub({s.OnPaw(true)});
  s.view->ButtonWash();
  s.Lower(true);
  // The wash is settled in a step, not in the drag itself.
  s.Step();
  EXPECT_TRUE(s.view->leftHandWashed);
  EXPECT_FALSE(s.view->rightHandWashed);
  EXPECT_TRUE(s.view->leftStarFx->activeSelf());
  EXPECT_TRUE(s.view->poolLeft[0]->isFading) << "the water rinses the bubbles off";
  s.Run(0.6f);
  EXPECT_FLOAT_EQ(s.Dirt(true), 0);
  EXPECT_FLOAT_EQ(s.Dirt(false), 1);
  s.Run(2);
  EXPECT_EQ(Handwash::ShownBubbles(s.view->poolLeft), 0);
  // Still held there and still soaped: the sparkle keeps coming back.
  EXPECT_TRUE(s.view->leftStarFx->activeSelf());
  s.Raise(true);
  // Raising the paw stops new sparkles, but one already playing runs to its end, so the check
  // waits 2.1 s.
  s.Run(2.1f);
  EXPECT_FALSE(s.view->leftStarFx->activeSelf());
}

// Soaps both paws, runs the water and holds them under it.
void WashBoth(WashScene& s) {
  s.Rub({s.OnPaw(true), s.OnPaw(false)});
  // ButtonWash is a toggle: pressing it with the water already on would turn the tap off.
  if (!s.view->useWash) s.view->ButtonWash();
  s.Lower(true);
  s.Lower(false);
  s.Step();
}

TEST(WashHandScene, BothPawsCleanPayTheDaysCoinOnce) {
  WashScene s;
  ASSERT_TRUE(GameState::Current().Chores().IsHand());
  int coins = Currency::Balance(LockedType::Coin);
  s.Rub({s.OnPaw(true)});
  s.view->ButtonWash();
  s.Lower(true);
  s.Run(0.5f);
  EXPECT_EQ(Currency::Balance(LockedType::Coin), coins) << "one clean paw pays nothing";
  WashBoth(s);
  EXPECT_EQ(Currency::Balance(LockedType::Coin), coins + 1);
  EXPECT_FALSE(GameState::Current().Chores().IsHand());
  // The default given here is 1, so reading 0 proves that the value was written to the store.
  EXPECT_EQ(s.store.GetInt("com.purrloft.petHand", 1), 0) << "the chore is saved done at once";
  // The paws stay under the water and stay washed for three more seconds, so a payment made on
  // each frame would show here. The wait also gives the coin time to reach the counter.
  s.Run(3);
  EXPECT_EQ(Currency::Balance(LockedType::Coin), coins + 1) << "held under the water, they pay no more";
  EXPECT_EQ(s.view->coinText->text, std::to_string(coins + 1)) << "the coin has landed";
}

TEST(WashHandScene, WashingAgainTheSameDayPaysNothingAndANewDayPaysAgain) {
  WashScene s;
  int coins = Currency::Balance(LockedType::Coin);
  WashBoth(s);
  s.Run(0.6f);
  ASSERT_EQ(Currency::Balance(LockedType::Coin), coins + 1);
  // Out and back in: the paws stay clean for this visit, and the day's coin is gone.
  s.view->OnBackButton();
  // Hiding and showing the object again is what a second visit looks like to the view.
  s.view->gameObject().SetActive(false);
  s.Step();
  s.view->gameObject().SetActive(true);
  s.Step();
  EXPECT_TRUE(s.view->leftHandWashed && s.view->rightHandWashed);
  EXPECT_FLOAT_EQ(s.Dirt(true), 0);
  WashBoth(s);
  s.Run(1);
  EXPECT_EQ(Currency::Balance(LockedType::Coin), coins + 1);
  // The chore comes back with the next day.
  GameState::Current().Chores().SetIsHand(true);
  // The paws are still washed and held under the water from WashBoth, so reopening the chore is
  // enough for the next step to pay.
  s.Step();
  EXPECT_EQ(Currency::Balance(LockedType::Coin), coins + 2);
}

TEST(WashHandScene, OnlyOnePawWashedIsDirtyAgainAtTheNextVisit) {
  WashScene s;
  s.Rub({s.OnPaw(true)});
  s.view->ButtonWash();
  s.Lower(true);
  s.Run(1);
  ASSERT_TRUE(s.view->leftHandWashed);
  s.view->OnBackButton();
  s.view->gameObject().SetActive(false);
  s.Step();
  s.view->gameObject().SetActive(true);
  s.Step();
  // A visit that left both paws washed keeps them clean, as the test above shows, but a half-done
  // wash starts over, soap and tap included.
  EXPECT_FALSE(s.view->leftHandWashed);
  EXPECT_FLOAT_EQ(s.Dirt(true), 1);
  EXPECT_FALSE(s.view->useWash);
  EXPECT_FALSE(s.view->isSoapLeft);
}

TEST(WashHandScene, WhileTheCatIsBusyTheSoapStaysAndTheWaterWashesNothingButPawsStillMove) {
  WashScene s;
  s.Rub({s.OnPaw(true)});
  s.view->ButtonWash();
  // The paw is soaped and the tap opened before the cat becomes busy, so the flag alone holds the
  // wash back.
  GameManager::IsAction = true;
  s.view->ButtonSoap();
  EXPECT_FALSE(s.view->useSoap);
  float rest = s.Paw(true).transform().Position().y;
  s.Lower(true);
  // Dragging a paw does not look at the flag.
  EXPECT_LT(s.Paw(true).transform().Position().y, rest - 1);
  s.Run(1);
  EXPECT_FALSE(s.view->leftHandWashed);
  GameManager::IsAction = false;
  // Nothing is done again after the flag is cleared: the soap, the water and the lowered paw are
  // all still in place, so one step finishes the wash.
  s.Step();
  EXPECT_TRUE(s.view->leftHandWashed);
}

TEST(WashHandScene, APawTiltsTowardsTheFingerWithinItsSideAndStaysInItsRange) {
  WashScene s;
  engine::Object& paw = s.Paw(true);
  engine::Vec2 tip = s.WorldOf(paw);
  // The paw is gripped 2 above its tip and keeps that gap, so its height follows the finger less
  // 2.
  s.view->OnHandDown(true, tip + engine::Vec2{0, 2});
  // The finger is 2 right and 2 up from the tip, an angle of -45 degrees, which is held at the
  // left paw's limit of -30.
  s.view->OnHandDrag(true, tip + engine::Vec2{2, 2});
  EXPECT_NEAR(paw.transform().LocalRotation(), -30, 1e-3) << "45 degrees to the right is past the left paw's lean";
  EXPECT_NEAR(paw.transform().Position().x, tip.x, 1e-4) << "a paw moves only up and down";
  s.view->OnHandDrag(true, tip + engine::Vec2{0, -50});
  EXPECT_NEAR(paw.transform().Position().y, s.view->minPosition, 1e-4);
  s.view->OnHandDrag(true, tip + engine::Vec2{0, 50});
  EXPECT_NEAR(paw.transform().Position().y, s.view->maxPosition, 1e-4);
}

// Fills the basin and drops the duck in the middle of it.
void DropDuckInWater(WashScene& s) {
  // The middle is taken from the water's own object, so the drop stays inside the basin if the
  // layout moves.
  engine::Vec2 centre = s.WorldOf(s.view->water->gameObject());
  s.view->OnDuckDown();
  s.view->OnDuckDrag(centre);
  s.view->OnDuckUp(centre);
}

TEST(WashHandScene, TheDuckSwimsOnlyInAFullBasin) {
  WashScene s;
  engine::Vec3 rest = s.Duck().transform().LocalPosition();
  s.view->ButtonWash();
  s.Run(1);
  DropDuckInWater(s);
  EXPECT_FALSE(s.view->DuckSwimming()) << "the basin is still filling";
  // A duck dropped in a basin that is not yet full goes back to its resting place.
  EXPECT_NEAR(s.Duck().transform().LocalPosition().x, rest.x, 1e-3);
  // The water has now run for 2.1 s in all, enough to fill the basin.
  s.Run(1.1f);
  EXPECT_TRUE(s.view->canDuckSwim);
  DropDuckInWater(s);
  EXPECT_TRUE(s.view->DuckSwimming());
  EXPECT_GE(s.view->DuckPoint(), 0);
}

TEST(WashHandScene, ADuckDroppedBesideTheFullBasinStaysWhereItWasLetGo) {
  WashScene s;
  s.view->ButtonWash();
  s.Run(2.1f);
  // This point is outside the basin. A drop here leaves the duck lying there, unlike a drop into
  // water that is too low, which sends it back.
  engine::Vec2 counter{-4.2f, -6.5f};
  s.view->OnDuckDrag(counter);
  s.view->OnDuckUp(counter);
  EXPECT_FALSE(s.view->DuckSwimming());
  EXPECT_NEAR(s.WorldOf(s.Duck()).x, counter.x, 1e-3);
  EXPECT_NEAR(s.WorldOf(s.Duck()).y, counter.y, 1e-3);
}

TEST(WashHandScene, TurningTheTapOffCallsTheDuckBackAndItSwimsAgainOnlyAfterTheRefill) {
  WashScene s;
  engine::Vec3 rest = s.Duck().transform().LocalPosition();
  s.view->ButtonWash();
  s.Run(2.1f);
  DropDuckInWater(s);
  s.Run(0.5f);
  ASSERT_TRUE(s.view->DuckSwimming());
  s.view->ButtonWash();
  // No step has run since the tap was closed, so the duck is called back within the click itself.
  EXPECT_FALSE(s.view->DuckSwimming());
  EXPECT_FALSE(s.view->canDuckSwim);
  EXPECT_NEAR(s.Duck().transform().LocalPosition().x, rest.x, 1e-3);
  EXPECT_NEAR(s.Duck().transform().LocalPosition().y, rest.y, 1e-3);
  s.Run(2.1f);
  // Draining ends at kDrainedScale with the water fully transparent, not at a scale of zero.
  EXPECT_NEAR(s.view->water->transform().LocalScale().x, Handwash::WashHand::kDrainedScale, 1e-3);
  EXPECT_NEAR(s.view->water->color.a, 0, 1e-3);
  s.view->ButtonWash();
  // The refill has to run its whole time again. After 1.5 s the duck is refused, and at 2.1 s it
  // may swim, so nothing of the first filling is carried over.
  s.Run(1.5f);
  DropDuckInWater(s);
  EXPECT_FALSE(s.view->DuckSwimming());
  s.Run(0.6f);
  DropDuckInWater(s);
  EXPECT_TRUE(s.view->DuckSwimming());
}

TEST(WashHandScene, WithTwoSwimPointsTheDuckGoesBackAndForth) {
  WashScene s;
  // With two points the next one can only be the other, which makes the duck's route predictable.
  s.view->points.resize(2);
  s.view->ButtonWash();
  s.Run(2.1f);
  DropDuckInWater(s);
  int first = s.view->DuckPoint();
  std::vector<int> visited{first};
  // Looks every quarter of a second and notes each change of point. It gives up after 25 s, so a
  // duck that stops fails the size check and does not hang the test.
  for (int i = 0; i < 100 && visited.size() < 5; ++i) {
    s.Run(0.25f);
    if (s.view->DuckPoint() != visited.back()) visited.push_back(s.view->DuckPoint());
  }
  ASSERT_EQ(visited.size(), 5u) << "the duck keeps swimming from point to point";
  // The indices are 0 and 1, so one minus the last is the other point.
  for (std::size_t i = 1; i < visited.size(); ++i) EXPECT_EQ(visited[i], 1 - visited[i - 1]);
}

TEST(WashHandScene, BackPutsEverythingAtRestAndHidesTheWaterAndBubbles) {
  WashScene s;
  engine::Vec3 pawRest = s.Paw(true).transform().LocalPosition();
  // The two points are 1.2 apart, more than the unit a new bubble needs, so there are two bubbles
  // to hide.
  s.Rub({s.OnPaw(true), s.OnPaw(true, 3.2f)});
  s.view->ButtonWash();
  s.Run(2.1f);
  DropDuckInWater(s);
  engine::Vec2 grip = s.OnPaw(true);
  s.view->OnHandDown(true, grip);
  // The paw is left lowered, tilted and still held when Back is pressed, so both its height and
  // its turn have something to undo.
  s.view->OnHandDrag(true, grip + engine::Vec2{1, -1});
  s.Step();
  s.view->OnBackButton();
  EXPECT_FALSE(s.view->DuckSwimming());
  EXPECT_NEAR(s.Paw(true).transform().LocalPosition().y, pawRest.y, 1e-3);
  EXPECT_NEAR(s.Paw(true).transform().LocalRotation(), 0, 1e-4);
  EXPECT_FALSE(s.Find("Canvas/WashHand/WaterFall")->activeSelf());
  // Back sets the scale to zero at once, where a normal drain would shrink the water over time to
  // kDrainedScale.
  EXPECT_FLOAT_EQ(s.view->water->transform().LocalScale().x, 0);
  EXPECT_FLOAT_EQ(s.view->water->color.a, 0);
  EXPECT_EQ(Handwash::ShownBubbles(s.view->poolLeft), 0) << "hidden at once, not faded";
  // This is longer than the basin takes to fill or drain, so a tween still alive would have
  // changed the scale by now.
  s.Run(2.5f);
  EXPECT_FLOAT_EQ(s.view->water->transform().LocalScale().x, 0) << "no water tween is left running";
}

TEST(WashHandScene, TheBackButtonAndTheTapAnswerTheirClicks) {
  WashScene s;
  engine::Vec2 tap = s.WorldOf(*s.Find("Canvas/WashHand/Tap"));
  s.Press(tap);
  s.Release(tap);
  EXPECT_TRUE(s.view->useWash);
  EXPECT_TRUE(s.Find("Canvas/WashHand/WaterFall")->activeSelf());
  // The handle turns over a short time, so its angle is read after 0.3 s.
  s.Run(0.3f);
  EXPECT_NEAR(s.Find("Canvas/WashHand/Tap")->transform().LocalRotation(), Handwash::WashHand::kTapOnDegrees, 1e-3)
      << "the handle shows the water is on";
  engine::Vec2 back = s.WorldOf(*s.Find("Canvas/WashHand/ButtonBack"));
  s.Press(back);
  s.Release(back);
  EXPECT_FALSE(s.Find("Canvas/WashHand/WaterFall")->activeSelf());
  EXPECT_NEAR(s.Find("Canvas/WashHand/Tap")->transform().LocalRotation(), 0, 1e-3);
}

TEST(WashHandScene, ThePawsTakeTheirPressesAndDrags) {
  WashScene s;
  engine::Object& paw = s.Paw(false);
  float rest = paw.transform().Position().y;
  engine::Vec2 grip = s.OnPaw(false, 1.5f);
  s.Press(grip);
  // Ten moves of 0.3 bring the finger 3 units down, as a real drag arrives in small parts. The paw
  // must end exactly 3 lower, with nothing lost between moves.
  for (int i = 1; i <= 10; ++i) s.Move({grip.x, grip.y - 0.3f * float(i)});
  s.Release({grip.x, grip.y - 3});
  EXPECT_NEAR(paw.transform().Position().y, rest - 3, 1e-3);
}

}  // namespace

namespace {

// The game's audio manager from its template, beside the sink.
AudioManager& WithSound(WashScene& s) {
  auto data = engine::LoadJsonFile(s.eng.settings().assetDir + "/prefabs/AudioManager.json");
  EXPECT_TRUE(data);
  // If the template can't be read, an empty object stands in, so the failed check above is
  // reported before anything else goes wrong. ASSERT can't be used here, because it needs a
  // function that returns void.
  s.eng.world().Instantiate(data ? *data : engine::Json::object());
  s.Step();
  EXPECT_NE(AudioManager::Instance, nullptr);
  return *AudioManager::Instance;
}

// Tells whether the sound was started at some time, not whether it is still playing. For the
// sink's loop the tests ask soundSourceCache.
bool Started(const AudioManager& audio, SoundType type) {
  const auto& started = audio.SoundsStarted();
  return std::find(started.begin(), started.end(), type) != started.end();
}

TEST(WashHandSound, TheTapStartsAndStopsTheSinkLoop) {
  WashScene s;
  AudioManager& audio = WithSound(s);
  s.view->ButtonWash();
  EXPECT_TRUE(Started(audio, SoundType::FaucetOn));
  EXPECT_TRUE(audio.soundSourceCache->IsPlaying());
  s.view->ButtonWash();
  EXPECT_TRUE(Started(audio, SoundType::FaucetOff));
  // The loop is given a second to fall silent after the tap is closed.
  s.Run(1);
  EXPECT_FALSE(audio.soundSourceCache->IsPlaying());
}

TEST(WashHandSound, AViewHiddenWithTheWaterRunningStopsItAndIsAtRestWhenShownAgain) {
  WashScene s;
  AudioManager& audio = WithSound(s);
  s.view->ButtonWash();
  s.Run(2.1f);
  DropDuckInWater(s);
  ASSERT_TRUE(s.view->DuckSwimming());
  // The view is hidden without its Back button, so the water, the loop and the duck have to be
  // stopped by the hiding itself.
  s.view->gameObject().SetActive(false);
  s.Run(1);
  EXPECT_FALSE(audio.soundSourceCache->IsPlaying()) << "the sink's loop must not sound on elsewhere";
  EXPECT_FALSE(s.view->DuckSwimming());
  s.view->gameObject().SetActive(true);
  s.Step();
  EXPECT_FALSE(s.view->useWash);
  EXPECT_FALSE(s.Find("Canvas/WashHand/WaterFall")->activeSelf()) << "no water runs with the tap shown off";
  EXPECT_FLOAT_EQ(s.view->water->color.a, 0);
}

TEST(WashHandSound, TouchesOnThePawsTheSoapAndTheDuckAreAnsweredInTheirFrame) {
  WashScene s;
  AudioManager& audio = WithSound(s);
  s.Press(s.OnPaw(true));
  EXPECT_TRUE(Started(audio, SoundType::Touch));
  // A scale below 1 is the squash that answers the press.
  EXPECT_LT(s.Paw(true).transform().LocalScale().x, 1) << "and squashed";
  s.Release(s.OnPaw(true));
  s.Press(s.WorldOf(*s.Find("Canvas/WashHand/Soap")));
  EXPECT_EQ(s.view->iconSoap->sprite, s.view->soapHeld);
}

}  // namespace
