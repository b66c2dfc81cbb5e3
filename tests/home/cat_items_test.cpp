// Dropping the cat onto the toilet, the bed and the bathtub.
#include <gtest/gtest.h>

#include "cat_fixture.h"

using home_test::CatHome;
using Home::Character;

namespace {

// The cat in `room`, thinking, its standing point where the scene put it.
void EnterRoom(CatHome& g, const char* room) {
  // The rooms are switched by hand because the cat is moved here directly, without the home
  // manager.
  g.Find("Living")->SetActive(false);
  g.Find(room)->SetActive(true);
  // These flags keep the cat's place and state, so StateContinue has to follow to set it thinking.
  g.cat->GoToRoom(g.Find(room), false, true);
  g.cat->StateContinue();
  g.Frame();
}

}  // namespace

TEST(CatToilet, TheChoreClearsAtTheDropAndTwentyDirtyComeWhenPoopingEnds) {
  CatHome g;
  EnterRoom(g, "Bathroom");
  GameState::Current().Chores().SetIsPee(true);
  g.SetNeed(StateType::Dirty, 0.5f);
  g.ClearSounds();
  // This offset from the standing point brings the cat over the toilet, and the release there
  // starts the sequence.
  g.Carry({3, 1});
  EXPECT_FALSE(GameState::Current().Chores().IsPee()) << "cleared at the drop";
  EXPECT_TRUE(GameManager::IsAction);
  EXPECT_EQ(g.Anim(), "lift_to_toilet");
  // The lift onto the toilet is over within 0.7 s; from then on the cat sits exactly on the seat
  // while it poops.
  g.Seconds(0.7f);
  EXPECT_EQ(g.Anim(), "pooping");
  engine::Vec2 seat = g.Find("Bathroom/toilet/Seat")->transform().Position().xy();
  EXPECT_NEAR(g.CatAt().x, seat.x, 1e-3);
  EXPECT_NEAR(g.CatAt().y, seat.y, 1e-3);
  // In between the cat cannot be picked up.
  g.Press(g.CatAt() + engine::Vec2{0, 1});
  EXPECT_FALSE(g.cat->IsPicked());
  // The refused press still needs its release, or the pointer would stay down for the rest of the
  // test.
  g.Release(g.CatAt() + engine::Vec2{0, 1});
  g.Seconds(2.7f);
  // SetNeed takes a share from 0 to 1 and Need reads from 0 to 100, so 0.5 reads as 50. It is
  // still 50 at 3.4 s after the drop and 70 at 3.7 s, once the twenty points have come.
  EXPECT_FLOAT_EQ(g.Need(StateType::Dirty), 50) << "not before pooping completes";
  EXPECT_EQ(g.Sounds(SoundType::PoopMouth), 1);
  EXPECT_EQ(g.Sounds(SoundType::PoopEnd), 1);
  EXPECT_EQ(g.Sounds(SoundType::ToiletFlush), 1);
  g.Seconds(0.3f);
  EXPECT_FLOAT_EQ(g.Need(StateType::Dirty), 70);
  EXPECT_FALSE(GameManager::IsAction);
  EXPECT_EQ(g.cat->state, Character::State::Thought);
  EXPECT_EQ(g.CatAt().x, g.cat->Origin().x) << "back at its standing point";
  EXPECT_EQ(g.CatAt().y, g.cat->Origin().y);
}

TEST(CatToilet, AFullCleanlinessAfterTheToiletPlaysAHappySound) {
  CatHome g;
  EnterRoom(g, "Bathroom");
  g.SetNeed(StateType::Dirty, 0.85f);
  g.ClearSounds();
  g.Carry({3, 1});
  g.Seconds(3.8f);
  // 85 and the twenty from the toilet would make 105; the need stops at 100.
  EXPECT_FLOAT_EQ(g.Need(StateType::Dirty), 100);
  // Either of the two happy sounds may be picked, so their counts are added and must come to
  // exactly one.
  EXPECT_EQ(g.Sounds(SoundType::HappyCat1) + g.Sounds(SoundType::HappyCat2), 1);
}

TEST(CatBed, TheBedTakesTheCatAndLiftingItOutTurnsTheLightOn) {
  CatHome g;
  EnterRoom(g, "Bedroom");
  Home::BedRoom* bed = g.hm->bedRoom.Get();
  g.Carry({0.4f, 0.6f});
  EXPECT_TRUE(GameManager::IsAction);
  EXPECT_EQ(g.cat->gameObject().parent(), g.Find("Bedroom/Bed"));
  // Index 1 puts the cat in front of the bed's first child and behind those that follow it.
  EXPECT_EQ(g.cat->gameObject().SiblingIndex(), 1);
  EXPECT_FALSE(bed->isBed) << "in bed once it has lain down";
  g.Seconds(0.7f);
  EXPECT_TRUE(bed->isBed);
  EXPECT_FALSE(GameManager::IsAction);
  engine::Vec2 target = g.Find("Bedroom/Bed/Target")->transform().Position().xy();
  EXPECT_NEAR(g.CatAt().x, target.x, 1e-3);
  EXPECT_NEAR(g.CatAt().y, target.y, 1e-3);

  // Asleep with the lamp off, then carried out: the night ends at once.
  GameManager::IsSleeping = true;
  // The sleeping flag and the night picture are set directly, so the lamp itself plays no part in
  // this test.
  g.Find("Bedroom/Night")->SetActive(true);
  // Passing false leaves the cat in the hand, so the checks that follow prove that the lift ends
  // the night, not the drop.
  g.Carry({2.5f, 0.2f}, false);
  EXPECT_FALSE(bed->isBed);
  EXPECT_FALSE(GameManager::IsSleeping);
  EXPECT_FALSE(g.Find("Bedroom/Night")->activeSelf());
  g.Release(g.CatAt());
}

TEST(CatBath, TheBathtubRefusesDuringTheTutorialAndTheCatDropsToTheFloor) {
  CatHome g;
  EnterRoom(g, "Bathroom");
  g.gm->SetTutorialType(GameManager::Tutorial::Pick);
  // The offset is the same as in the next test, where the bathtub accepts the cat, so the tutorial
  // step alone makes the difference.
  g.Carry({-3, 0.8f});
  EXPECT_EQ(g.Anim(), "lift_to_idle");
  EXPECT_EQ(g.cat->gameObject().parent(), g.Find("Bathroom"));
  g.Seconds(0.7f);
  EXPECT_FLOAT_EQ(g.CatAt().y, g.cat->Origin().y);
  EXPECT_EQ(g.hm->bathRoom->CurrentState(), Home::BathRoom::State::None);
}

TEST(CatBath, OutsideTheTutorialTheCatSitsInTheBathUntilItIsDropped) {
  CatHome g;
  EnterRoom(g, "Bathroom");
  Home::BathRoom* bath = g.hm->bathRoom.Get();
  g.Carry({-3, 0.8f});
  EXPECT_EQ(g.cat->gameObject().parent(), g.Find("Bathroom/bontam"));
  // The cat becomes a child of the tub at the drop, but the bath counts as begun only after it has
  // settled, and the lock is free again by then.
  g.Seconds(0.7f);
  EXPECT_TRUE(bath->IsBath());
  EXPECT_FALSE(GameManager::IsAction);
  g.Carry({3, 0});
  EXPECT_EQ(bath->CurrentState(), Home::BathRoom::State::None) << "dropped to the floor";
  EXPECT_EQ(g.cat->gameObject().parent(), g.Find("Bathroom"));
}

TEST(CatItems, ThePickStepMovesOnWithTheItemTheCatIsPutInto) {
  struct Case {
    const char* room;
    engine::Vec2 by;
    GameManager::Tutorial next;
  };
  for (Case c : {Case{"Bathroom", {3, 1}, GameManager::Tutorial::Toilet},
                 Case{"Bedroom", {0.4f, 0.6f}, GameManager::Tutorial::Sleep}}) {
    CatHome g;
    EnterRoom(g, c.room);
    g.gm->SetTutorialType(GameManager::Tutorial::Pick);
    g.Carry(c.by);
    // The step has moved on in the frame of the drop, without waiting for the cat to settle, and
    // the item decides which step is next.
    EXPECT_EQ(g.gm->TutorialType(), c.next) << c.room;
  }
}

TEST(CatItems, UnknownItemsAndMissingRoomsAreRefused) {
  CatHome g;
  EXPECT_FALSE(g.cat->GoToItem("sofa", 0));
  // Clearing the reference makes a known item refuse for want of its room.
  g.hm->bedRoom = {};
  EXPECT_FALSE(g.cat->GoToItem("Bed", 0));
  // A refused item must not have taken the input lock, because no animation would follow to give
  // it back.
  EXPECT_FALSE(GameManager::IsAction);
}
