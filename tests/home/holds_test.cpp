// The holds on the input lock end with what owns them: an action whose owner goes in the middle,
// or whose animation is cut short, leaves the controls free at once (no wait, no report), and
// two holds that overlap keep the lock until the second ends.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cat_fixture.h"
#include "home/living_room.h"
#include "home_scene_fixture.h"

using home_test::CatHome;

namespace {

std::vector<std::string> Owners() { return GameManager::IsAction.Owners(); }

TEST(Holds, AnActionWhoseCatGoesInTheMiddleLetsGoOfTheLock) {
  struct Case {
    const char* owner;
    std::function<void(CatHome&)> start;
  } cases[] = {
      {"the cat's meal", [](CatHome& g) { g.cat->Eating(FoodType::Apple, 10); }},
      {"the cat's chilli", [](CatHome& g) { g.cat->Eating(FoodType::Chilli, 10); }},
      {"the cat's landing", [](CatHome& g) { g.cat->DropToFloor(); }},
      {"the cat's toilet visit", [](CatHome& g) { g.cat->GoToItem(Home::Character::kToilet, 0); }},
      {"the cat lying down in bed", [](CatHome& g) { g.cat->GoToItem(Home::Character::kBed, 0); }},
  };
  for (const Case& c : cases) {
    CatHome g;
    c.start(g);
    g.Frames(3);
    ASSERT_EQ(Owners(), std::vector<std::string>{c.owner});
    g.eng.world().Destroy(g.cat->gameObject());
    g.Frames(2);
    EXPECT_FALSE(GameManager::IsAction) << c.owner << " still held by " << (Owners().empty() ? "" : Owners()[0]);
  }
}

TEST(Holds, AZoomWhoseRoomGoesBeforeItStartsLetsGoOfTheLock) {
  HomeScene s;
  Home::LivingRoom* room = s.home->livingRoom.Get();
  ASSERT_NE(room, nullptr);
  bool completed = false;
  room->ViewToTelevision([&] { completed = true; });
  EXPECT_EQ(Owners(), std::vector<std::string>{"the living room's zoom"});
  s.eng.world().Destroy(room->gameObject());
  s.Run(Home::LivingRoom::kZoomDelay + 0.1f);
  EXPECT_FALSE(GameManager::IsAction) << "the zoom that never started holds nothing";
  EXPECT_FALSE(completed);
}

TEST(Holds, ALandingCutShortByAnotherAnimationLetsGoWithIt) {
  CatHome g;
  g.cat->DropToFloor();
  g.Frame();
  ASSERT_TRUE(GameManager::IsAction);
  // The thought cycle paused: the idle replaces the landing, whose end will never come.
  g.cat->StatePause();
  g.Frame();
  EXPECT_FALSE(GameManager::IsAction);
}

TEST(Holds, TheTutorialsLockOutlastsTheLandingInThePickStep) {
  CatHome g;
  g.gm->SetTutorialType(GameManager::Tutorial::Pick);
  GameManager::HoldLockForTutorial();
  g.Carry({1.5f, 0.5f});
  EXPECT_EQ(Owners(), (std::vector<std::string>{"the tutorial", "the cat's landing"}));
  g.Seconds(0.8f);
  EXPECT_EQ(Owners(), std::vector<std::string>{"the tutorial"}) << "landed; the tutorial still guides";
  g.gm->EndTutorial();
  EXPECT_FALSE(GameManager::IsAction);
}

TEST(Holds, AnotherStepDoesNotTakeTheTutorialsLockTwiceAndFreePlayEndsIt) {
  CatHome g;
  GameManager::HoldLockForTutorial();
  EXPECT_FALSE(GameManager::IsAction) << "no tutorial, no tutorial's lock";
  g.gm->SetTutorialType(GameManager::Tutorial::Sick);
  GameManager::HoldLockForTutorial();
  g.gm->SetTutorialType(GameManager::Tutorial::Pick);
  GameManager::HoldLockForTutorial();
  EXPECT_EQ(Owners(), std::vector<std::string>{"the tutorial"});
  g.gm->SetTutorialType(GameManager::Tutorial::None);
  EXPECT_FALSE(GameManager::IsAction);
}

}  // namespace
