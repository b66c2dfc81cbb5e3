// What the rooms keep for the cat and the home, and how each forgets it when it is left.
#include <gtest/gtest.h>

#include "cat_fixture.h"
#include "platform/scene/ui/image.h"

using home_test::CatHome;
using Home::Character;

namespace {

// Each test puts the cat's home into a room, changes what the room keeps, and then leaves, lifts
// the cat or taps again to see it put back. Leaving is done by deactivating the room's object, and
// the results are mostly read without running a frame, so the clean-up has to happen in the
// deactivation itself. The kitchen and the medicine box share one FoodTable object, so either must
// hide it on the way out.
void EnterKitchen(CatHome& g) {
  g.Find("Living")->SetActive(false);
  g.Find("Kitchen")->SetActive(true);
  g.cat->GoToRoom(g.Find("Kitchen"), false, true);
  g.cat->StateContinue();
  g.Frame();
}

// The path must name an object with an Image; a wrong one crashes here.
std::string Sprite(CatHome& g, const char* path) { return g.Find(path)->GetComponent<engine::Image>()->sprite; }

}  // namespace

TEST(Kitchen, TheFridgeOpensWithItsTableAndPausesTheCatAtItsStandingPoint) {
  CatHome g;
  EnterKitchen(g);
  // A second of walking takes the cat away from its standing point. Otherwise the check that it is
  // back at Origin would show nothing.
  g.cat->WalkingToTarget({2, 0, 0});
  g.Seconds(1);
  Home::Kitchen* kitchen = g.hm->kitchen.Get();
  g.ClearSounds();
  kitchen->ShowItem();
  EXPECT_TRUE(kitchen->ActiveFoodTable());
  EXPECT_EQ(Sprite(g, "Kitchen/Fridge"), "art/home/fridge_open.svg");
  EXPECT_TRUE(g.Find("Kitchen/NotiOpen")->activeSelf());
  EXPECT_FALSE(g.Find("Kitchen/NotiClose")->activeSelf());
  EXPECT_TRUE(g.Find("FoodTable")->activeSelf());
  EXPECT_EQ(g.Sounds(SoundType::FridgeOpen), 1);
  EXPECT_EQ(g.cat->state, Character::State::None);
  EXPECT_EQ(g.CatAt().x, g.cat->Origin().x);

  // The same call closes an open fridge, and the paused cat goes back to its thoughts.
  kitchen->ShowItem();
  EXPECT_FALSE(kitchen->ActiveFoodTable());
  EXPECT_EQ(Sprite(g, "Kitchen/Fridge"), "art/home/fridge_closed.svg");
  EXPECT_FALSE(g.Find("FoodTable")->activeSelf());
  EXPECT_EQ(g.Sounds(SoundType::FridgeClose), 1);
  EXPECT_EQ(g.cat->state, Character::State::Thought);
}

TEST(Kitchen, LiftingTheCatClosesTheFridgeWithItsSoundAndLeavingClosesItQuietly) {
  CatHome g;
  EnterKitchen(g);
  Home::Kitchen* kitchen = g.hm->kitchen.Get();
  kitchen->ShowItem();
  g.ClearSounds();
  // The cat is still held after this call. The fridge must close on the lift, before Release puts
  // the cat down.
  g.Carry({1, 0.5f}, false);
  EXPECT_FALSE(kitchen->ActiveFoodTable());
  EXPECT_FALSE(g.Find("FoodTable")->activeSelf());
  EXPECT_EQ(g.Sounds(SoundType::FridgeClose), 1);
  g.Release(g.CatAt());
  g.Seconds(1);

  kitchen->ShowItem();
  g.ClearSounds();
  g.Find("Kitchen")->SetActive(false);
  EXPECT_FALSE(kitchen->ActiveFoodTable());
  EXPECT_FALSE(g.Find("FoodTable")->activeSelf());
  EXPECT_EQ(Sprite(g, "Kitchen/Fridge"), "art/home/fridge_closed.svg");
  EXPECT_EQ(g.Sounds(SoundType::FridgeClose), 0);
}

TEST(Kitchen, TheFridgeIgnoresTapsUnderTheLock) {
  CatHome g;
  EnterKitchen(g);
  // Set only after the cat has entered, so the lock meets the tap and nothing before it.
  GameManager::IsAction = true;
  g.hm->kitchen->ShowItem();
  EXPECT_FALSE(g.hm->kitchen->ActiveFoodTable());
}

TEST(BathRoom, LeavingTheBathroomEndsTheBathAndClosesTheMedicineBox) {
  CatHome g;
  Home::BathRoom* bath = g.hm->bathRoom.Get();
  g.Find("Bathroom")->SetActive(true);
  // The state is written directly, so no bath has to be played to have one to end.
  bath->state = Home::BathRoom::State::Bath;
  bath->ActiveMedicalBox(true);
  EXPECT_EQ(Sprite(g, "Bathroom/Box"), "art/home/medicine_box_open.svg");
  EXPECT_TRUE(g.Find("FoodTable")->activeSelf());
  g.Find("Bathroom")->SetActive(false);
  EXPECT_EQ(bath->CurrentState(), Home::BathRoom::State::None);
  EXPECT_FALSE(bath->ActiveFoodTable());
  EXPECT_EQ(Sprite(g, "Bathroom/Box"), "art/home/medicine_box_closed.svg");
  EXPECT_FALSE(g.Find("FoodTable")->activeSelf());
}

TEST(BedRoom, LeavingTheBedroomWakesTheCatAndEmptiesTheBed) {
  CatHome g;
  Home::BedRoom* bed = g.hm->bedRoom.Get();
  g.Find("Bedroom")->SetActive(true);
  bed->isBed = true;
  // This flag belongs to GameManager and not to the room, so it would outlive the visit if leaving
  // did not reset it.
  GameManager::IsSleeping = true;
  g.Find("Bedroom/Night")->SetActive(true);
  g.cat->Sleeping(true);
  g.Frame();
  // Unless the cat really sleeps here, the idle animation at the end would not prove that it was
  // woken.
  ASSERT_EQ(g.Anim(), "sleep");
  g.Find("Bedroom")->SetActive(false);
  // The cat's animation needs a frame to follow.
  g.Frame();
  EXPECT_FALSE(bed->isBed);
  EXPECT_FALSE(GameManager::IsSleeping);
  EXPECT_FALSE(g.Find("Bedroom/Night")->activeSelf());
  EXPECT_EQ(Sprite(g, "Bedroom/Lamp"), "art/home/lamp_on.svg");
  EXPECT_EQ(g.Anim(), g.cat->IdleAnimationName()) << "woken";
}
