// A first game's home over the real scene file, with the tutorial's overlay made before it.
#include <gtest/gtest.h>

#include "core/game_utils.h"
#include "home/tutorial/tutorial.h"
#include "home/ui/stats.h"
#include "home_scene_fixture.h"

using Home::Tutorial;
using Tut = GameManager::Tutorial;

TEST(TutorialHome, AFirstGameOpensOnTheHungryCatWithTheKitchenHighlightedOverItsBar) {
  HomeScene s(true);
  ASSERT_TRUE(Tutorial::Instance);
  EXPECT_TRUE(GameUtils::IsTutorial());
  EXPECT_EQ(s.gm->TutorialType(), Tut::Eat);
  EXPECT_TRUE(GameManager::IsAction);
  EXPECT_FALSE(s.Active("Canvas/Info/Bottom/HintWorld")) << "no town-map hint in the tutorial";
  s.Run(3.7f);
  EXPECT_EQ(Tutorial::Instance->ShownButton(), "kitchen");
  EXPECT_EQ(s.home->Character()->CurrentAnimation(), "thought_bubble_hungry");
  // The highlighted copy covers the kitchen's need bar where the display shows it. (Here the
  // home starts without a loading screen, before its manager is up, so the display stays.)
  engine::Vec2 bar = s.Find("Canvas/Info/Top/Need1")->transform().Position().xy();
  engine::Vec2 copy = Tutorial::Instance->btnKitchen->transform().Position().xy();
  EXPECT_NEAR(copy.x, bar.x, 0.01f);
  EXPECT_NEAR(copy.y, bar.y, 0.01f);
}

TEST(TutorialHome, TheCatsThoughtsAndTheLabelsStayAwayDuringTheTutorial) {
  HomeScene s(true);
  s.Run(8);
  EXPECT_EQ(s.home->Character()->state, Home::Character::State::None) << "no thought cycle";
  EXPECT_TRUE(GameManager::IsAction) << "no safety release";
  auto* stats = s.Find("Canvas/Stats")->GetComponent<Home::Stats>();
  EXPECT_LE(stats->TimeLeft(), 0) << "no percentage labels";
}
