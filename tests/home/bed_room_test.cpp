// The bedroom: into bed, the lamp and the night, the sleep tick and its refusals.
#include <gtest/gtest.h>

#include "cat_fixture.h"
#include "core/game_utils.h"
#include "platform/scene/ui/image.h"

using home_test::CatHome;
using Home::Character;

namespace {

// The cat in the bedroom, standing.
Home::BedRoom& Enter(CatHome& g) {
  // The living room is switched off before the bedroom is switched on, so the two are not active
  // together when the cat is moved across.
  g.Find("Living")->SetActive(false);
  g.Find("Bedroom")->SetActive(true);
  g.cat->GoToRoom(g.Find("Bedroom"), false, true);
  // The room belongs to the game's world, so the returned reference must not be used after the
  // CatHome it came from is gone.
  return *g.hm->bedRoom.Get();
}

// The cat in the bedroom, lying in bed with the lamp still on.
Home::BedRoom& InBed(CatHome& g) {
  Home::BedRoom& bed = Enter(g);
  bed.ButtonBed();
  // The cat counts as in bed once its lying-down animation ends, not when the button is pressed.
  // The lamp does nothing before that, so callers rely on this wait.
  g.Seconds(1);
  EXPECT_TRUE(bed.isBed);
  return bed;
}

// The cat in bed at `alertness` (0..1), the lamp just switched off.
Home::BedRoom& Asleep(CatHome& g, float alertness) {
  g.SetNeed(StateType::Alertness, alertness);
  Home::BedRoom& bed = InBed(g);
  // Drops the sounds made on the way to bed, so that the tests count those from the lamp onwards.
  g.ClearSounds();
  // No frame is run after the switch, so callers see the state at the very moment of the tap and
  // time the sleep from its start.
  bed.ButtonLight();
  return bed;
}

std::string Lamp(CatHome& g) { return g.Find("Bedroom/Lamp")->GetComponent<engine::Image>()->sprite; }
float Alertness(CatHome& g) { return g.Need(StateType::Alertness); }

}  // namespace

TEST(BedRoom, TheBedButtonLaysTheCatDownAtOnceAndIsIgnoredUnderTheLockOrWithTheCatInBed) {
  CatHome g;
  Home::BedRoom& bed = Enter(g);
  GameManager::IsAction = true;
  bed.ButtonBed();
  g.Frame();
  EXPECT_NE(g.Anim(), "lift_to_idle") << "ignored under the lock";
  GameManager::IsAction = false;

  bed.ButtonBed();
  // A single frame separates what must happen at once, the place and the parent, from what must
  // wait for the animation, the isBed flag.
  g.Frame();
  const engine::Vec2 target = g.Find("Bedroom/Bed/Target")->transform().Position().xy();
  EXPECT_NEAR(g.CatAt().x, target.x, 1e-3f) << "placed at once";
  EXPECT_NEAR(g.CatAt().y, target.y, 1e-3f);
  EXPECT_EQ(g.cat->gameObject().parent(), g.Find("Bedroom/Bed"));
  EXPECT_EQ(g.cat->state, Character::State::None) << "paused";
  EXPECT_FALSE(bed.isBed) << "not before the lying-down animation ends";
  g.Seconds(1);
  EXPECT_TRUE(bed.isBed);
  EXPECT_FALSE(GameManager::IsAction);
  // Two different locks: IsAction is free again once the cat lies down, while IsLockPlay holds as
  // long as it is in bed.
  EXPECT_TRUE(g.hm->IsLockPlay());
  // The press is repeated with the action lock off, so it is the occupied bed that must make the
  // room ignore it.
  g.ClearSounds();
  bed.ButtonBed();
  g.Frame();
  EXPECT_EQ(g.Sounds(SoundType::PutDownCat), 0);
  EXPECT_NE(g.Anim(), "lift_to_idle") << "already in bed";
}

TEST(BedRoom, TheLampOffPutsTheCatToSleepAndEachSecondRaisesAlertnessWithDecayPaused) {
  CatHome g;
  Home::BedRoom& bed = Asleep(g, 0.5f);
  EXPECT_TRUE(GameManager::IsSleeping);
  EXPECT_TRUE(g.Find("Bedroom/Night")->activeSelf());
  EXPECT_EQ(Lamp(g), "art/home/lamp_off.svg");
  EXPECT_EQ(g.Sounds(SoundType::LampSwitch), 1);
  // The sleep animation and the logged event are read after a frame, whereas the flag, the night
  // and the lamp's sprite had to change within the call itself.
  g.Frame();
  EXPECT_EQ(g.Anim(), "sleep");
  EXPECT_EQ(g.Events().back(), "BUTTON_CLICK_" + GameUtils::Version() + "_SLEEP");

  // Frames of 0.4 s (longer than the engine lets a frame be, so the tick is driven alone): the
  // remainder carries over, so ticks fall at 1.2, 2.0, 3.2 and 4.0 s.
  const float start = Alertness(g);
  // Worked through: 0.4, 0.8 and 1.2 s give the first tick with 0.2 s left over, and two more
  // frames bring that to 1.0 for the second tick at 2.0 s. Setting the timer to zero at each tick
  // would delay the second one to 2.4 s.
  struct Step { float at; int ticks; } steps[] = {{0.4f, 0}, {0.8f, 0}, {1.2f, 1}, {1.6f, 1}, {2.0f, 2},
                                                 {2.4f, 2}, {2.8f, 2}, {3.2f, 3}, {3.6f, 3}, {4.0f, 4}};
  for (const Step& s : steps) {
    // The frame length is set and the room's Update called directly, so the rest of the world
    // stands still and alertness can change through the ticks alone.
    g.eng.world().SetFrameDelta(0.4f);
    bed.Update();
    EXPECT_NEAR(Alertness(g) - start, s.ticks * Home::BedRoom::kSleepPoints, 1e-3f) << "at " << s.at << " s";
  }

  // The lamp on again: the cat wakes and the ticks stop.
  bed.ButtonLight();
  EXPECT_FALSE(GameManager::IsSleeping);
  EXPECT_FALSE(g.Find("Bedroom/Night")->activeSelf());
  EXPECT_EQ(Lamp(g), "art/home/lamp_on.svg");
  EXPECT_TRUE(bed.isBed) << "still in bed";
  const float awake = Alertness(g);
  // Long enough for three more ticks, had the lamp not stopped them.
  g.Seconds(3);
  EXPECT_FLOAT_EQ(Alertness(g), awake);
  EXPECT_EQ(g.Anim(), g.cat->IdleAnimationName());
}

// The need starts at 98, so the first tick fills it and is cut off at 100. The two seconds after
// that bring ticks that can raise it no further.
TEST(BedRoom, AlertnessBecomingFullPlaysOneHappySoundAndLaterTicksStillEarnExperience) {
  CatHome g;
  Asleep(g, 0.98f);
  g.Seconds(1.05f);
  EXPECT_FLOAT_EQ(Alertness(g), 100);
  // Either of the two happy sounds may be chosen, so their counts are added and the sum must be
  // exactly one.
  EXPECT_EQ(g.Sounds(SoundType::HappyCat1) + g.Sounds(SoundType::HappyCat2), 1);
  const float exp = GameUtils::Exp();
  const int level = GameUtils::Level();
  g.Seconds(2);
  EXPECT_EQ(g.Sounds(SoundType::HappyCat1) + g.Sounds(SoundType::HappyCat2), 1) << "only the tick that filled it";
  // A level-up may bring the experience figure down, so a higher level counts as proof of payment
  // as well as more experience.
  EXPECT_TRUE(GameUtils::Level() > level || GameUtils::Exp() > exp) << "a full cat's ticks still pay";
  EXPECT_TRUE(GameManager::IsSleeping);
}

TEST(BedRoom, ACatWithAChoreDueRefusesTheLampUnderTheGameplaySwitch) {
  struct Case {
    const char* what;
    // The first two are the chores due, and the third is the value given to IsProgressState.
    // Refusal needs a chore and the switch on; with both chores due, sickness decides the
    // animation.
    bool sick, pee, progress;
    bool sleeps;
    const char* anim;
  } cases[] = {
      {"sick", true, false, true, false, "angry_sick"},
      {"needs the toilet", false, true, true, false, "angry_toilet"},
      {"sick before the toilet", true, true, true, false, "angry_sick"},
      {"sick with the switch off", true, false, false, true, "sleep"},
  };
  for (const Case& c : cases) {
    CatHome g;
    Home::BedRoom& bed = InBed(g);
    // The chores are set after the cat has lain down, so that they bear on the lamp and not on the
    // way to bed.
    GameState::Current().Chores().SetIsSick(c.sick);
    GameState::Current().Chores().SetIsPee(c.pee);
    GameManager::IsProgressState = c.progress;
    // Kept for the comparison after the tap, since a refused lamp must leave its picture as it
    // was.
    const std::string lampBefore = Lamp(g);
    g.ClearSounds();
    bed.ButtonLight();
    g.Frame();
    EXPECT_EQ(GameManager::IsSleeping, c.sleeps) << c.what;
    EXPECT_EQ(g.Find("Bedroom/Night")->activeSelf(), c.sleeps) << c.what;
    EXPECT_EQ(Lamp(g), c.sleeps ? std::string("art/home/lamp_off.svg") : lampBefore) << c.what;
    EXPECT_EQ(g.Sounds(SoundType::LampSwitch), c.sleeps ? 1 : 0) << c.what;
    EXPECT_EQ(g.Anim(), c.anim) << c.what;
    EXPECT_TRUE(bed.isBed) << c.what << ": the cat stays in bed";
    if (!c.sleeps) {
      // Gives a thought cycle that had wrongly been restarted time to show itself in the state.
      g.Seconds(4);
      EXPECT_EQ(g.cat->state, Character::State::None) << c.what << ": its thought cycle stays stopped";
    }
    // The switch is static and the last case turns it off, so it is put back on here and does not
    // stay off after the loop.
    GameManager::IsProgressState = true;
  }
}

TEST(BedRoom, TheLampDoesNothingWithTheBedEmptyOrUnderTheLock) {
  CatHome g;
  Home::BedRoom& bed = Enter(g);
  g.ClearSounds();
  bed.ButtonLight();
  EXPECT_FALSE(GameManager::IsSleeping);
  EXPECT_EQ(g.Sounds(SoundType::LampSwitch), 0) << "not even the switch sound";

  // Now the cat is in bed, so the lock is the one thing left that can hold the lamp back.
  Home::BedRoom& inBed = InBed(g);
  GameManager::IsAction = true;
  inBed.ButtonLight();
  EXPECT_FALSE(GameManager::IsSleeping) << "outside the tutorial the lock holds the lamp";
}

TEST(BedRoom, CarryingTheSleepingCatOutOfBedEndsTheNightAtOnce) {
  CatHome g;
  Home::BedRoom& bed = Asleep(g, 0.5f);
  // The lift comes halfway to the first tick, so a timer left running would pay during the two
  // seconds that follow it.
  g.Seconds(0.5f);
  g.Carry({1.5f, 1.0f}, false);
  EXPECT_FALSE(GameManager::IsSleeping);
  EXPECT_FALSE(bed.isBed);
  EXPECT_FALSE(g.Find("Bedroom/Night")->activeSelf());
  EXPECT_EQ(Lamp(g), "art/home/lamp_on.svg");
  const float lifted = Alertness(g);
  g.Seconds(2);
  EXPECT_FLOAT_EQ(Alertness(g), lifted) << "no tick after the lift";
  // The cat is let go after the checks, which ties the end of the night to the lift and not to the
  // drop.
  g.Release(g.CatAt());
}

TEST(BedRoom, TheTutorialsNightGivesThirtyFourAPointUntilFullThenEndsTheSleepStep) {
  CatHome g;
  g.SetNeed(StateType::Alertness, 0.3f);
  Home::BedRoom& bed = InBed(g);
  g.gm->SetTutorialType(GameManager::Tutorial::Sleep);
  // The lock goes on after the cat is in bed, because the bed button ignores presses under it.
  GameManager::IsAction = true;
  bed.ButtonLight();
  ASSERT_TRUE(GameManager::IsSleeping) << "the tutorial's lamp passes the lock";
  // Outside the tutorial this second tap would switch the lamp on and wake the cat.
  bed.ButtonLight();
  EXPECT_TRUE(GameManager::IsSleeping) << "but only once: a second tap does not end the night";

  // From 30, steps of 34 give 64 and 98; the third would reach 132 and is cut off at 100.
  const float expected[] = {64, 98, 100};
  for (float e : expected) {
    g.Seconds(1);
    EXPECT_NEAR(Alertness(g), e, 1e-3f);
  }
  // The tick that fills the need ends the step by itself: with no tap on the lamp, the tutorial
  // moves to Play, the light returns and the cat leaves the bed.
  EXPECT_EQ(g.gm->TutorialType(), GameManager::Tutorial::Play);
  EXPECT_FALSE(GameManager::IsSleeping);
  EXPECT_FALSE(bed.isBed);
  EXPECT_EQ(Lamp(g), "art/home/lamp_on.svg");
  EXPECT_NEAR(g.CatAt().x, g.cat->Origin().x, 1e-3f) << "back at its standing point";
  EXPECT_NEAR(g.CatAt().y, g.cat->Origin().y, 1e-3f);
  EXPECT_EQ(g.Anim(), "giggle");
  GameManager::IsAction = false;
  g.gm->SetTutorialType(GameManager::Tutorial::None);
}
