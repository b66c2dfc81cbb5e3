// The food table: its pages of three, the slots filled in catalogue order from the stock of
// the room it opens in, and the empty slot that offers the shop.
#include <gtest/gtest.h>

#include "kitchen_fixture.h"
#include "shared/food_icon.h"

using home_test::Kitchen;

namespace {

// Puts a fresh Kitchen through the food table: stock goes in, the fridge opens, then slots,
// sprites and pages are read, or a press lands at the world position of a button or a food. Stock
// comes before OpenFridge, because the tests read the slots straight after it. PagesShown adds up
// the active flags in packList, so a page that is hidden but still in the list is not counted. The
// shop has no panel in this fixture, so a request for it is seen only as a log line.
int PagesShown(Kitchen& g) {
  int n = 0;
  for (auto& p : g.Table().packList) n += p->activeSelf();
  return n;
}

}  // namespace

// The pages expected are the kinds in stock divided by three and rounded up, with one as the
// least: 3 kinds give 1 page, 4 give 2, 7 give 3, and an empty stock still gives 1.
TEST(FoodTable, PagesOfThreeAndOneEmptyPageForNothing) {
  struct Case {
    std::vector<FoodType> kinds;
    int pages;
  };
  const Case cases[] = {
      {{}, 1},
      {{FoodType::Egg, FoodType::Apple, FoodType::Pizza}, 1},
      {{FoodType::Egg, FoodType::Apple, FoodType::Pizza, FoodType::Milk}, 2},
      {{FoodType::Egg, FoodType::Apple, FoodType::Pizza, FoodType::Milk, FoodType::Pho, FoodType::Sushi, FoodType::Corn}, 3},
  };
  for (const Case& c : cases) {
    Kitchen g;
    // Two units of a kind take one slot, so the page count follows the kinds and not the units.
    for (FoodType t : c.kinds) g.Stock(t, 2);
    g.OpenFridge();
    SCOPED_TRACE(c.kinds.size());
    EXPECT_EQ(PagesShown(g), c.pages);
    // The pager keeps its own limit. It has to agree with the pages shown, or the arrows could
    // turn to a hidden page or stop short of a visible one.
    EXPECT_EQ(g.Table().pageSwiper->maxPage, c.pages);
  }
}

TEST(FoodTable, EveryKindOfFoodAtOnceHasASlot) {
  Kitchen g;
  for (const Food& f : GameState::Current().Food().Foods())
    if (!f.medicine) g.Stock(f.Type, 1);
  g.OpenFridge();
  // 24 pages of three make 72 slots, indexes 0 to 71. Slot 71 holding a food shows that the last
  // page is filled to its end, so a new kind in the catalogue changes these numbers.
  EXPECT_EQ(PagesShown(g), 24);
  EXPECT_EQ(g.Slot(71).type, FoodType::Pho);
  EXPECT_FALSE(g.Logged("more kinds in stock than slots"));
}

TEST(FoodTable, SlotsFollowTheCatalogueAndLeaveMedicineForTheBathroom) {
  Kitchen g;
  // Stocked out of catalogue order, with a medicine among them.
  g.Stock({{FoodType::Pizza, 1}, {FoodType::Sick, 2}, {FoodType::Egg, 4}, {FoodType::Fries, 3}});
  g.OpenFridge();
  EXPECT_EQ(g.Slot(0).type, FoodType::Egg);
  EXPECT_EQ(g.Slot(1).type, FoodType::Fries);
  EXPECT_EQ(g.Slot(2).type, FoodType::Pizza);
  EXPECT_EQ(g.Count(0), "4");
  EXPECT_EQ(g.Count(1), "3");
  EXPECT_EQ(g.Slot(0).foodImage->sprite, "art/food/Egg.svg");
  EXPECT_TRUE(g.Table().shopButton->activeSelf());
  EXPECT_EQ(g.Table().table->sprite, "art/home/food_table_kitchen.svg");

  g.hm->kitchen->ShowItem();
  // The stock stays the same and only the room changes: the medicine now takes slot 0, and the
  // three foods leave slot 1 empty.
  g.hm->SwitchRoom(Home::RoomType::Bathroom);
  g.Frame();
  g.hm->foodTable->Show(true);
  g.Table().ShowItem();
  EXPECT_EQ(g.Slot(0).type, FoodType::Sick);
  EXPECT_EQ(g.Count(0), "2");
  EXPECT_EQ(g.Slot(1).type, FoodType::Empty);
  EXPECT_FALSE(g.Table().shopButton->activeSelf());
  EXPECT_EQ(g.Table().table->sprite, "art/home/food_table_bathroom.svg");
}

TEST(FoodTable, AnEmptySlotShowsPlusInTheMiddleAndOffersTheShop) {
  Kitchen g;
  g.Stock(FoodType::Apple, 1);
  g.OpenFridge();
  Home::ItemFood& full = g.Slot(0);
  Home::ItemFood& empty = g.Slot(1);
  EXPECT_TRUE(full.foodImage->gameObject().activeSelf());
  EXPECT_FALSE(full.shopButton->activeSelf());
  // btnMore serves both states of a slot: it carries the count of a full one and the plus of an
  // empty one. Position and scale therefore have to be set for both, or a slot that changes state
  // keeps the other's layout.
  EXPECT_EQ(full.btnMore->transform().AnchoredPosition(), Home::ItemFood::kCountPosition);
  EXPECT_FLOAT_EQ(full.btnMore->transform().LocalScale().x, 1);

  EXPECT_EQ(empty.type, FoodType::Empty);
  EXPECT_EQ(g.Count(1), "+");
  EXPECT_FALSE(empty.foodImage->gameObject().activeSelf());
  EXPECT_TRUE(empty.shopButton->activeSelf());
  EXPECT_EQ(empty.btnMore->transform().AnchoredPosition(), Home::ItemFood::kPlusPosition);
  EXPECT_FLOAT_EQ(empty.btnMore->transform().LocalScale().x, Home::ItemFood::kPlusScale);
}

// The first kitchen proves that the press reaches the button, since the refusal is logged. Without
// it, the missing log line in the second kitchen could just as well mean a press that missed.
TEST(FoodTable, TheShopOfAnEmptySlotIsRefusedHarmlesslyAndNotDuringTheTutorial) {
  Kitchen g;
  g.OpenFridge();
  g.Press(g.Slot(0).shopButton->transform().Position().xy());
  g.Release(g.Slot(0).shopButton->transform().Position().xy());
  EXPECT_TRUE(g.Logged("no panel controller for the food shop"));
  EXPECT_TRUE(g.hm->kitchen->ActiveFoodTable());

  Kitchen t;
  t.OpenFridge();
  t.gm->SetTutorialType(GameManager::Tutorial::Eat);
  t.Press(t.Slot(0).shopButton->transform().Position().xy());
  t.Release(t.Slot(0).shopButton->transform().Position().xy());
  EXPECT_FALSE(t.Logged("no panel controller for the food shop"));
  t.gm->SetTutorialType(GameManager::Tutorial::None);
}

TEST(FoodTable, TheArrowsTurnThePages) {
  Kitchen g;
  g.Stock({{FoodType::Egg, 1}, {FoodType::Apple, 1}, {FoodType::Pizza, 1}, {FoodType::Milk, 1}});
  g.OpenFridge();
  PageSwiper& pager = *g.Table().pageSwiper.Get();
  // An assertion, because pressing where a hidden arrow stands would make the checks after it
  // meaningless. Four kinds make two pages, counted from 1, and the table opens on the first.
  ASSERT_TRUE(pager.btnRight->activeSelf());
  EXPECT_FALSE(pager.btnLeft->activeSelf());
  engine::Vec2 right = pager.btnRight->transform().Position().xy();
  g.Press(right);
  g.Release(right);
  EXPECT_EQ(pager.currentPage, 2);
  EXPECT_FALSE(pager.btnRight->activeSelf());
  EXPECT_TRUE(pager.btnLeft->activeSelf());
}

TEST(FoodTable, TheKitchensShopButtonAsksForTheShopOnlyWhenFree) {
  Kitchen g;
  g.OpenFridge();
  engine::Vec2 shop = g.Table().shopButton->transform().Position().xy();
  // IsAction is static, so it is shared beyond this kitchen and has to be cleared again. The two
  // presses differ in this flag alone.
  GameManager::IsAction = true;
  g.Press(shop);
  g.Release(shop);
  EXPECT_FALSE(g.Logged("no panel controller for the food shop"));
  GameManager::IsAction = false;
  g.Press(shop);
  g.Release(shop);
  // No advert without an ads manager; the shop is asked for at once, and refused by a home
  // without panels.
  EXPECT_TRUE(g.Logged("no panel controller for the food shop"));
  EXPECT_TRUE(g.hm->kitchen->ActiveFoodTable());
}

TEST(FoodTable, EveryFoodHasItsOwnPictureAndTheEmptySlotTheCoveredDish) {
  Kitchen g;
  for (int i = 0; i < kFoodTypeCount; ++i) {
    FoodType t = static_cast<FoodType>(i);
    EXPECT_EQ(FoodIcon(t), "art/food/" + std::string(FoodTypeName(t)) + ".svg");
  }
  EXPECT_EQ(FoodIcon(FoodType::Empty), kFoodIconFallback);
  g.Stock({{FoodType::Pho, 1}});
  g.OpenFridge();
  EXPECT_EQ(g.Slot(0).foodImage->sprite, "art/food/Pho.svg");
  // The paths above are only compared as text; this line notices a picture whose size could not be
  // read when the table showed it.
  EXPECT_FALSE(g.Logged("Cannot read the size"));
}

TEST(FoodTable, AFoodHeldWhenTheTableClosesGoesBackToItsSlot) {
  Kitchen g;
  g.Stock({{FoodType::Apple, 1}});
  g.OpenFridge();
  // Taken before the press, because the drag moves the picture away from its slot.
  engine::Vec3 base = g.Slot(0).foodImage->transform().LocalPosition();
  g.Press(g.FoodAt(0));
  g.Move(g.FoodAt(0) + engine::Vec2{0.5f, -1});
  ASSERT_TRUE(g.Slot(0).IsHeld());
  g.hm->kitchen->DisableFoodTable();
  EXPECT_FALSE(g.Slot(0).IsHeld());
  EXPECT_EQ(g.Slot(0).foodImage->gameObject().parent(), &g.Slot(0).gameObject());
  EXPECT_EQ(g.Slot(0).foodImage->transform().LocalPosition(), base);
  // The finger lifts over the mouth only after the table has closed. The release must not feed the
  // cat, so the apple stays in stock.
  g.Release(g.cat->MouthPosition());
  EXPECT_EQ(g.Current(FoodType::Apple), 1);
}

TEST(FoodTable, ASwipeOnTheTrayTurnsThePageAndADragOnAFoodDoesNot) {
  Kitchen g;
  g.Stock({{FoodType::Egg, 1}, {FoodType::Apple, 1}, {FoodType::Pizza, 1}, {FoodType::Milk, 1}});
  g.OpenFridge();
  PageSwiper& pager = *g.Table().pageSwiper.Get();
  // A sideways drag that starts on a food moves the food, not the pages.
  g.DragFood(0, g.FoodAt(0) + engine::Vec2{-2, 0});
  EXPECT_EQ(pager.currentPage, 1);
  // The same drag on the tray's rim, clear of the slots, turns the page.
  engine::Vec2 rim = g.Table().transform().Position().xy() + engine::Vec2{0, 1.25f};
  g.Press(rim);
  // Ten moves of 0.2 add up to 2 units to the left, the same distance as the drag on the food, so
  // only the starting point differs.
  for (int k = 1; k <= 10; ++k) g.Move(rim + engine::Vec2{-0.2f * float(k), 0});
  g.Release(rim + engine::Vec2{-2, 0});
  EXPECT_EQ(pager.currentPage, 2);
  EXPECT_EQ(g.Current(FoodType::Egg), 1);
}

TEST(FoodTable, TheLastUnitOnTheSecondPageTakesThatPageAwayUnderTheFingerThatEmptiedIt) {
  Kitchen g;
  g.Stock({{FoodType::Egg, 1}, {FoodType::Apple, 1}, {FoodType::Pizza, 1}, {FoodType::Milk, 1}});
  g.OpenFridge();
  PageSwiper& pager = *g.Table().pageSwiper.Get();
  pager.Next();
  g.Seconds(0.5f);
  Home::ItemFood& fourth = g.Slot(3);
  // Copied now, because the slot turns to Empty once its last unit is eaten. Slot 3 is the first
  // one of the second page, as the first page holds 0 to 2.
  FoodType last = fourth.type;
  engine::Vec3 base = fourth.foodImage->transform().LocalPosition();
  g.FeedSlot(3);
  g.Frame();
  EXPECT_EQ(g.Current(last), 0);
  EXPECT_EQ(PagesShown(g), 1);
  EXPECT_EQ(pager.currentPage, 1);
  EXPECT_EQ(&g.Slot(3), &fourth) << "the slot is hidden with its page, not destroyed";
  EXPECT_EQ(fourth.type, FoodType::Empty);
  // Feeding carries the picture out of its slot. It has to come back although the page is now
  // hidden, or the next food put in this slot would show in the wrong place.
  EXPECT_EQ(fourth.foodImage->gameObject().parent(), &fourth.gameObject());
  EXPECT_EQ(fourth.foodImage->transform().LocalPosition(), base);
}
