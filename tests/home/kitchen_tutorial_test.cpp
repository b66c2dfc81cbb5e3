// The tutorial's steps that run in the kitchen's code: the fridge opened under the lock in step
// Eat with the hand from the table's food to the mouth, the first meal's hundred points, and the
// medicine whose end hands the cat over to the toilet step.
#include <gtest/gtest.h>

#include "home/tutorial/tutorial.h"
#include "kitchen_fixture.h"

using home_test::Kitchen;

namespace {

struct TutorialKitchen : Kitchen {
  Home::Tutorial* tutorial = nullptr;
  engine::Object* hand = nullptr;

  explicit TutorialKitchen(GameManager::Tutorial step) {
    engine::Object& o = eng.world().CreateObject("Tutorial");
    hand = &eng.world().CreateObject("Hand");
    tutorial = &o.AddComponent<Home::Tutorial>([&](Home::Tutorial& t) { t.hand = *hand; });
    Frame();
    gm->SetTutorialType(step);
    GameManager::IsAction = true;
  }
  ~TutorialKitchen() { gm->SetTutorialType(GameManager::Tutorial::None); }
};

}  // namespace

TEST(KitchenTutorial, TheFridgeOpensUnderTheLockOnlyInTheEatStepWithTheHandToTheMouth) {
  TutorialKitchen g(GameManager::Tutorial::Eat);
  g.Stock({{FoodType::Pizza, 1}});
  g.ClearSounds();
  g.OpenFridge();
  EXPECT_TRUE(g.hm->kitchen->ActiveFoodTable());
  EXPECT_TRUE(g.Table().IsShown());
  EXPECT_EQ(g.Slot(0).type, FoodType::Pizza);
  EXPECT_EQ(g.Sounds(SoundType::FridgeOpen), 1);
  EXPECT_TRUE(g.tutorial->IsHandShown());
  EXPECT_TRUE(g.tutorial->IsHandMoving());
  // A second tap leaves the tutorial's fridge open.
  g.OpenFridge();
  EXPECT_TRUE(g.hm->kitchen->ActiveFoodTable());

  TutorialKitchen s(GameManager::Tutorial::Sick);
  s.OpenFridge();
  EXPECT_FALSE(s.hm->kitchen->ActiveFoodTable());
  EXPECT_FALSE(s.tutorial->IsHandShown());
}

TEST(KitchenTutorial, TheFirstMealHidesTheHandAndFillsTheCat) {
  TutorialKitchen g(GameManager::Tutorial::Eat);
  g.Stock({{FoodType::Apple, 1}});
  g.SetNeed(StateType::Satiety, 0);
  g.OpenFridge();
  float exp = 0;
  GameState::Current().SetExperienceListener([&](float e) { exp += e; });
  g.FeedSlot(0);
  EXPECT_EQ(g.Current(FoodType::Apple), 0);
  EXPECT_NEAR(GameState::Current().Needs().Get(StateType::Satiety).current, 100, 0.1);
  EXPECT_NEAR(exp, 150, 0.1);
  EXPECT_FALSE(g.tutorial->IsHandShown());
}

TEST(KitchenTutorial, TheEndOfTheMedicineHandsTheCatOverToTheToiletStep) {
  TutorialKitchen g(GameManager::Tutorial::Sick);
  GameState::Current().Chores().SetIsSick(true);
  g.tutorial->ShowHand({0, 0}, {1, 1});
  g.cat->Eating(FoodType::Sick, 100);
  EXPECT_FALSE(GameState::Current().Chores().IsSick());
  EXPECT_FALSE(g.tutorial->IsHandShown());
  EXPECT_EQ(g.gm->TutorialType(), GameManager::Tutorial::Sick);
  ASSERT_TRUE(g.WaitFor("thought_bubble_toilet", 6));
  EXPECT_EQ(g.gm->TutorialType(), GameManager::Tutorial::Pick);
  EXPECT_TRUE(GameManager::IsAction);
  // No mood after the medicine: the cat keeps thinking of the toilet.
  g.Seconds(3);
  EXPECT_EQ(g.Anim(), "thought_bubble_toilet");
}
