// Feeding by dragging: a food let go on the mouth is eaten, the stock falls and is saved, the
// count follows; let go anywhere else it costs nothing and goes back to its slot.
#include <gtest/gtest.h>

#include "kitchen_fixture.h"

using home_test::Kitchen;

TEST(Feeding, AFoodOnTheMouthIsEatenAndItsStockSaved) {
  Kitchen g;
  g.Stock({{FoodType::Pizza, 3}});
  g.SetNeed(StateType::Satiety, 0.2f);
  g.OpenFridge();
  float exp = 0;
  GameState::Current().SetExperienceListener([&](float e) { exp += e; });
  g.FeedSlot(0);
  EXPECT_EQ(g.Current(FoodType::Pizza), 2);
  EXPECT_EQ(MyPref::GetInt("Food_Pizza", -1), 2);
  EXPECT_EQ(g.Count(0), "2");
  EXPECT_NEAR(g.Need(StateType::Satiety), 20 + 35, 0.1);
  EXPECT_GT(exp, 0);
  EXPECT_TRUE(GameManager::IsAction);
  // The food is back in its slot, where it was.
  Home::ItemFood& slot = g.Slot(0);
  EXPECT_EQ(slot.foodImage->gameObject().parent(), &slot.gameObject());
  EXPECT_EQ(slot.foodImage->gameObject().SiblingIndex(), 1);
  EXPECT_FALSE(slot.IsHeld());
}

TEST(Feeding, ADropAnywhereButTheMouthCostsNothing) {
  Kitchen g;
  g.Stock({{FoodType::Pizza, 1}});
  g.OpenFridge();
  engine::Vec3 base = g.Slot(0).foodImage->transform().LocalPosition();
  g.Press(g.FoodAt(0));
  EXPECT_EQ(g.Anim(), "open_mouth_happy");
  g.Move(g.FoodAt(0) + engine::Vec2{0.5f, -0.5f});
  g.Move(g.FoodAt(0) + engine::Vec2{1, -1});
  // While held the food travels above the slots, under the table itself.
  EXPECT_EQ(g.Slot(0).foodImage->gameObject().parent(), &g.Table().gameObject());
  EXPECT_TRUE(g.Slot(0).IsHeld());
  g.Release(engine::Vec2{4, 6});
  EXPECT_EQ(g.Current(FoodType::Pizza), 1);
  EXPECT_EQ(g.Count(0), "1");
  EXPECT_FALSE(GameManager::IsAction);
  EXPECT_NE(g.Anim(), "open_mouth_happy");
  EXPECT_EQ(g.Slot(0).foodImage->gameObject().parent(), &g.Slot(0).gameObject());
  EXPECT_EQ(g.Slot(0).foodImage->transform().LocalPosition(), base);
}

TEST(Feeding, TheLastUnitTurnsItsSlotToPlusAndMovesTheNextKindsUp) {
  Kitchen g;
  g.Stock({{FoodType::Egg, 1}, {FoodType::Fries, 2}, {FoodType::Pizza, 1}, {FoodType::Milk, 1}});
  g.OpenFridge();
  ASSERT_EQ(g.Table().pageSwiper->maxPage, 2);
  g.FeedSlot(0);
  EXPECT_EQ(g.Current(FoodType::Egg), 0);
  EXPECT_EQ(g.Slot(0).type, FoodType::Fries);
  EXPECT_EQ(g.Slot(1).type, FoodType::Pizza);
  EXPECT_EQ(g.Slot(2).type, FoodType::Milk);
  EXPECT_EQ(g.Slot(3).type, FoodType::Empty);
  EXPECT_EQ(g.Table().pageSwiper->maxPage, 1);

  // Out of everything: one page of empty slots, each offering the shop.
  Kitchen h;
  h.Stock({{FoodType::Apple, 1}});
  h.OpenFridge();
  h.FeedSlot(0);
  EXPECT_EQ(h.Count(0), "+");
  EXPECT_FALSE(h.Slot(0).foodImage->gameObject().activeSelf());
  EXPECT_TRUE(h.Slot(0).shopButton->activeSelf());
  EXPECT_EQ(h.Table().pageSwiper->maxPage, 1);
}

TEST(Feeding, TheLockStopsASecondMealUntilTheFirstIsOver) {
  Kitchen g;
  g.Stock({{FoodType::Apple, 3}});
  g.SetNeed(StateType::Satiety, 0.1f);
  g.OpenFridge();
  g.FeedSlot(0);
  ASSERT_TRUE(GameManager::IsAction);
  g.FeedSlot(0);
  EXPECT_EQ(g.Current(FoodType::Apple), 2);
  g.Seconds(8);
  EXPECT_FALSE(GameManager::IsAction);
  g.FeedSlot(0);
  EXPECT_EQ(g.Current(FoodType::Apple), 1);
}

TEST(Feeding, TheTutorialsMealsGoThroughTheLock) {
  for (GameManager::Tutorial step : {GameManager::Tutorial::Eat, GameManager::Tutorial::Sick, GameManager::Tutorial::Pick}) {
    Kitchen g;
    g.Stock({{FoodType::Apple, 2}});
    g.OpenFridge();
    g.gm->SetTutorialType(step);
    GameManager::IsAction = true;
    g.FeedSlot(0);
    bool allowed = step != GameManager::Tutorial::Pick;
    EXPECT_EQ(g.Current(FoodType::Apple), allowed ? 1 : 2) << int(step);
    g.gm->SetTutorialType(GameManager::Tutorial::None);
  }
}

TEST(Feeding, TheMedicineDraggedFromTheBathroomTableCuresTheDaysSickness) {
  Kitchen g;
  g.Stock({{FoodType::Sick, 1}, {FoodType::Pizza, 2}});
  GameState::Current().Chores().SetIsSick(true);
  g.hm->SwitchRoom(Home::RoomType::Bathroom);
  g.Frame();
  g.Table().Show(true);
  g.Table().ShowItem();
  ASSERT_EQ(g.Slot(0).type, FoodType::Sick);
  g.FeedSlot(0);
  EXPECT_FALSE(GameState::Current().Chores().IsSick());
  EXPECT_EQ(g.Current(FoodType::Sick), 0);
  EXPECT_EQ(g.Current(FoodType::Pizza), 2);
  // The bathroom's table has no more medicine: one page of empty slots offering the shop.
  EXPECT_EQ(g.Slot(0).type, FoodType::Empty);
  EXPECT_EQ(g.Count(0), "+");
  EXPECT_TRUE(g.Slot(0).shopButton->activeSelf());
  EXPECT_FALSE(g.Table().shopButton->activeSelf());
}
