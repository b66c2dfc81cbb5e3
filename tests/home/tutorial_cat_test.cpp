// The cat's parts of the tutorial: its greeting, its hand-overs to the next room and the
// hand brought back after a drop beside the toilet or the bed.
#include <gtest/gtest.h>

#include "core/game_utils.h"
#include "tutorial_fixture.h"

using home_test::TutorialHome;
using Home::Character;
using Home::RoomType;
using Tut = GameManager::Tutorial;

namespace {

// The test home has no living-room controller: its room is put away by hand.
void EnterRoom(TutorialHome& g, RoomType room) {
  g.Find("Living")->SetActive(false);
  g.hm->SwitchRoom(room);
  g.Frame();
}

// Checks that the moving hand lies on the way from one unit above the cat to the target, wherever
// it is just now. The projection gives 0 at the start and 1 at the target. The cross product
// divided by the length is the distance from the line, so at most 0.05 units are allowed. With d =
// (4, 0) and p = (1, 0.02), along is 4 / 16 = 0.25 and the cross product is -0.08, within 0.2. The
// target must differ from the start, or the division has no meaning.
void ExpectHandFromCatTo(TutorialHome& g, engine::Vec2 target, const char* what) {
  SCOPED_TRACE(what);
  EXPECT_TRUE(g.tutorial->IsHandShown());
  EXPECT_TRUE(g.tutorial->IsHandMoving());
  engine::Vec2 start = g.CatAt() + engine::Vec2{0, 1};
  // The hand goes back and forth at five units a second; it is somewhere on the way.
  engine::Vec2 d = target - start, p = g.HandAt() - start;
  float along = (p.x * d.x + p.y * d.y) / (d.x * d.x + d.y * d.y);
  EXPECT_GE(along, -0.01f);
  EXPECT_LE(along, 1.01f);
  EXPECT_NEAR(p.x * d.y - p.y * d.x, 0, 0.05f * d.Length()) << "on the line from the cat to the target";
}

}  // namespace

TEST(TutorialCat, ThePendingTutorialGreetsHungryThenHighlightsTheKitchen) {
  TutorialHome g;
  // Cleared first, so that the step seen next was set by PlayEatTutorial.
  g.gm->SetTutorialType(Tut::None);
  g.cat->PlayEatTutorial();
  EXPECT_EQ(g.gm->TutorialType(), Tut::Eat);
  // The greeting is the cat's start at the end of loading.
  g.cat->Start();
  EXPECT_TRUE(GameManager::IsAction);
  EXPECT_EQ(g.Anim(), "greeting");
  g.ClearSounds();
  // Counted from the start of the greeting, the checks fall at 0.95, 1.05, 2.05, 2.9, 3.0 and 3.65
  // s. A changed delay in the greeting shifts all those that follow it.
  g.Seconds(0.95f);
  EXPECT_EQ(g.Sounds(SoundType::HappyGreeting), 0);
  g.Seconds(0.1f);
  EXPECT_EQ(g.Sounds(SoundType::HappyGreeting), 1) << "a second in";
  g.Seconds(1.0f);
  EXPECT_EQ(g.Anim(), "thought_bubble_hungry") << "after the greeting";
  g.Seconds(0.85f);
  EXPECT_FALSE(g.tutorial->IsBgShown()) << "not before three seconds";
  g.Seconds(0.1f);
  EXPECT_TRUE(g.tutorial->IsBgShown());
  g.Seconds(0.65f);
  EXPECT_EQ(g.tutorial->ShownButton(), "kitchen");
  EXPECT_EQ(g.Anim(), "thought_bubble_hungry") << "looping";
}

TEST(TutorialCat, HandOversSetTheStepThoughtAndNextButton) {
  // The hand-over is a pointer to a member function, so one body can run both steps.
  struct Case {
    void (Character::*handOver)();
    Tut step;
    const char* animation;
    const char* button;
    int shows;  // buttons shown before
  } cases[] = {
      {&Character::PlayBathRoomTutorial, Tut::Sick, "thought_bubble_sick", "bath", 1},
      {&Character::PlaySleepTutorial, Tut::Sleep, "thought_bubble_sleep", "bed", 2},
  };
  for (const Case& c : cases) {
    TutorialHome g;
    // Each Show moves on to the next button: kitchen, bath, bed. The earlier ones are used up here
    // so that the hand-over reaches its own.
    for (int i = 0; i < c.shows; ++i) g.tutorial->Show();
    g.tutorial->btnKitchen->SetActive(false);
    g.tutorial->btnBathroom->SetActive(false);
    // Released first, so the lock seen below was taken by the hand-over.
    GameManager::IsAction = false;
    (g.cat->*c.handOver)();
    EXPECT_TRUE(GameManager::IsAction) << c.animation;
    EXPECT_EQ(g.gm->TutorialType(), c.step) << c.animation;
    EXPECT_EQ(g.Anim(), c.animation);
    g.Seconds(0.65f);
    EXPECT_EQ(g.tutorial->ShownButton(), c.button);
  }
}

TEST(TutorialCat, TheCuredCatIsToBeCarriedToTheToiletWithTheMedicineBoxClosed) {
  TutorialHome g;
  EnterRoom(g, RoomType::Bathroom);
  g.gm->SetTutorialType(Tut::Sick);
  GameManager::IsAction = true;
  // Opened so that the closing by PlayPickTutorial can be seen.
  g.hm->bathRoom->ActiveMedicalBox(true);
  g.cat->PlayPickTutorial();
  EXPECT_EQ(g.gm->TutorialType(), Tut::Pick);
  EXPECT_TRUE(GameManager::IsAction) << "the lock stays; only the cat may be pressed";
  EXPECT_EQ(g.Anim(), "thought_bubble_toilet");
  EXPECT_FALSE(g.hm->bathRoom->ActiveFoodTable());
  engine::Vec2 toilet = g.WorldOf("Bathroom/toilet") + engine::Vec2{0, 1};
  // A few frames put the hand on its way before its position is checked.
  g.Frames(10);
  ExpectHandFromCatTo(g, toilet, "toilet");
}

TEST(TutorialCat, AWrongDropBringsTheHandBackToTheRoomsItem) {
  struct Case {
    RoomType room;
    const char* item;
    engine::Vec2 by;  // onto the floor beside the item
  } cases[] = {{RoomType::Bathroom, "Bathroom/toilet", {-1.2f, 0.3f}}, {RoomType::Bedroom, "Bedroom/Bed/Target", {3.6f, 0.2f}}};
  for (const Case& c : cases) {
    TutorialHome g;
    EnterRoom(g, c.room);
    g.gm->SetTutorialType(Tut::Pick);
    GameManager::IsAction = true;
    // In play an earlier step shows this hand. Here the test does it, so there is something for
    // the drop to bring back.
    g.tutorial->ShowHand(g.CatAt() + engine::Vec2{0, 1}, g.WorldOf(c.item) + engine::Vec2{0, 1});
    g.Carry(c.by);
    EXPECT_EQ(g.Anim(), "lift_to_idle") << c.item;
    // Time for the landing. The line is then checked from the cat's new place, because the helper
    // reads CatAt again.
    g.Seconds(0.8f);
    EXPECT_TRUE(GameManager::IsAction) << "locked again after the landing: " << c.item;
    EXPECT_EQ(g.gm->TutorialType(), Tut::Pick);
    ExpectHandFromCatTo(g, g.WorldOf(c.item) + engine::Vec2{0, 1}, c.item);
  }
}

TEST(TutorialCat, TheToiletInThePickStepEndsInTheSleepStepWithTheDirtGone) {
  TutorialHome g;
  EnterRoom(g, RoomType::Bathroom);
  g.gm->SetTutorialType(Tut::Sick);
  // The kitchen and the bathroom have had their turns and their taps took the dimming away.
  g.tutorial->Show();
  // The second call uses up the bathroom's turn, so the next button is the bed.
  g.tutorial->Show();
  g.Seconds(0.7f);
  g.tutorial->btnKitchen->SetActive(false);
  g.tutorial->btnBathroom->SetActive(false);
  g.tutorial->bg->gameObject().SetActive(false);
  // The need and the marks drawn on the cat are set separately; both are given the same low value.
  g.SetNeed(StateType::Dirty, 0.3f);
  g.cat->SetDirty(0.3f);
  // Without marks to begin with, the zero at the end would mean nothing.
  ASSERT_GT(g.MarksDrawn(), 0);
  g.cat->PlayPickTutorial();
  g.Carry({3, 1});
  EXPECT_EQ(g.gm->TutorialType(), Tut::Toilet);
  EXPECT_FALSE(g.tutorial->IsHandShown()) << "the drop on the toilet hides the hand";
  g.Seconds(3.8f);  // onto the seat, then pooping
  EXPECT_EQ(g.gm->TutorialType(), Tut::Sleep);
  EXPECT_TRUE(GameManager::IsAction);
  EXPECT_EQ(g.Anim(), "thought_bubble_sleep");
  EXPECT_EQ(g.MarksDrawn(), 0) << "the toilet's dirt is not shown during the tutorial";
  EXPECT_EQ(g.cat->state, Character::State::None) << "paused";
  g.Seconds(0.7f);
  EXPECT_EQ(g.tutorial->ShownButton(), "bed");
}

TEST(TutorialCat, TheBedInThePickStepLaysTheCatDownAndPointsAtTheLamp) {
  TutorialHome g;
  EnterRoom(g, RoomType::Bedroom);
  g.gm->SetTutorialType(Tut::Pick);
  GameManager::IsAction = true;
  // The pick step is entered by hand here, so the hand has to be put up too. Otherwise its
  // disappearance on the drop could not be seen.
  g.tutorial->ShowHand(g.CatAt(), g.WorldOf("Bedroom/Bed/Target"));
  g.Carry({0.4f, 0.6f});
  EXPECT_EQ(g.gm->TutorialType(), Tut::Sleep);
  EXPECT_FALSE(g.tutorial->IsHandShown());
  g.Seconds(0.7f);
  EXPECT_TRUE(g.hm->bedRoom->isBed);
  EXPECT_EQ(g.Anim(), "idle_tired");
  EXPECT_TRUE(GameManager::IsAction);
  EXPECT_TRUE(g.tutorial->IsHandShown());
  // For a tap the hand stands still, at the position the bedroom gives; only carrying makes it
  // move.
  EXPECT_FALSE(g.tutorial->IsHandMoving());
  EXPECT_NEAR(g.HandAt().x, g.hm->bedRoom->Position().x, 1e-4);
  EXPECT_NEAR(g.HandAt().y, g.hm->bedRoom->Position().y, 1e-4);
}

TEST(TutorialCat, WithoutItsOverlayTheTutorialGivesWayToFreePlayAndKeepsTheStore) {
  TutorialHome g;
  g.eng.world().Destroy(*g.overlay);
  // The frame lets the destruction take effect, so that Instance is empty before the tutorial
  // starts.
  g.Frame();
  ASSERT_EQ(Home::Tutorial::Instance, nullptr);
  GameUtils::SetIsTutorial(true);
  g.cat->PlayEatTutorial();
  g.cat->Start();
  EXPECT_TRUE(GameManager::IsAction) << "greeting";
  // Just past the three seconds at which the overlay would come up. Until then the greeting holds
  // the lock as usual, and only then is the tutorial given up.
  g.Seconds(3.1f);
  EXPECT_TRUE(g.Logged("the tutorial's screen is missing"));
  EXPECT_EQ(g.gm->TutorialType(), Tut::None);
  EXPECT_FALSE(GameManager::IsAction) << "not locked for good";
  EXPECT_EQ(g.cat->state, Character::State::Thought);
  EXPECT_FALSE(GameUtils::IsTutorial()) << "the next start keeps what is played now";
}
