// The experience bar and level badge: the level rule applied at home, with the display in step.
#include <gtest/gtest.h>

#include "core/game_utils.h"
#include "home/profile.h"
#include "home_ui_fixture.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/ui/text.h"

namespace {

// A Profile with nothing but a fill and a level label is put on a bare object, so the level rule
// is tested without the panel. Each test saves a level and experience through GameUtils, calls
// ShowExp or CollectExp, and compares the save with what is drawn. The table in use has three
// levels with thresholds 100, 200 and 300, and saved level 0 is shown as "1".
struct Badge {
  engine::Image* fill = nullptr;
  engine::Text* level = nullptr;
  Home::Profile* profile = nullptr;
};

Badge MakeBadge(HomeUiGame& g) {
  Badge b;
  engine::Object& root = g.Ui("Badge");
  b.fill = &g.Ui("Fill", &root).AddComponent<engine::Image>();
  b.level = &g.Ui("Level", &root).AddComponent<engine::Text>();
  b.profile = &root.AddComponent<Home::Profile>([&](Home::Profile& p) {
    p.fill = b.fill;
    p.levelText = b.level;
  });
  return b;
}

}  // namespace

TEST(Profile, ShowExpDrawsTheSavedExperienceOfTheSavedLevel) {
  HomeUiGame g;
  Badge b = MakeBadge(g);
  GameUtils::SetLevel(1);
  // Saved level 1 has the threshold 200, so 50 points fill a quarter.
  GameUtils::SetExp(50);
  b.profile->ShowExp();
  EXPECT_FLOAT_EQ(b.fill->fillAmount, 0.25f);
  EXPECT_EQ(b.level->text, "2");
}

TEST(Profile, CollectExpFollowsTheLevelRule) {
  // A gained level takes its threshold off: 90 + 30 = 120, less 100, leaves 20 of 200, a fill of
  // 0.1. One call gains at most one level: 90 + 250 leaves 240, which is above 200 but stays
  // saved, with the bar held at 1. At the top, 298 + 5 is cut to 300.
  struct Case {
    const char* what;
    int level;
    float exp, value;
    int savedLevel;
    float savedExp, fill;
    const char* badge;
    int coins;  // added to the saved balance
    int levelUps;
  } cases[] = {
      {"within the level", 0, 10, 30, 0, 40, 0.4f, "1", 0, 0},
      {"a level gained", 0, 90, 30, 1, 20, 0.1f, "2", 20, 1},
      {"exactly the threshold", 1, 150, 50, 2, 0, 0, "3", 30, 1},
      {"a surplus above the next threshold stays", 0, 90, 250, 1, 240, 1, "2", 20, 1},
      {"the top level caps the bar", 2, 298, 5, 2, 300, 1, "3", 0, 0},
  };
  for (const Case& c : cases) {
    // A new game for each case keeps coins and announcements from adding up across the cases.
    HomeUiGame g;
    Badge b = MakeBadge(g);
    GameUtils::SetLevel(c.level);
    GameUtils::SetExp(c.exp);
    const int coins = GameUtils::Coin();
    b.profile->CollectExp(c.value);
    EXPECT_EQ(GameUtils::Level(), c.savedLevel) << c.what;
    EXPECT_FLOAT_EQ(GameUtils::Exp(), c.savedExp) << c.what;
    EXPECT_FLOAT_EQ(b.fill->fillAmount, c.fill) << c.what;
    EXPECT_EQ(b.level->text, c.badge) << c.what;
    EXPECT_EQ(GameUtils::Coin() - coins, c.coins) << c.what;
    EXPECT_EQ(b.profile->LevelUpsAnnounced(), c.levelUps) << c.what;
    EXPECT_FALSE(GameManager::LevelUp) << c.what << ": a level gained at home is announced at once";
  }
}

TEST(Profile, ASavedLevelOutsideTheTableIsDrawnAsTheNearestAndNotRaised) {
  HomeUiGame g;
  Badge b = MakeBadge(g);
  // The table ends at index 2, so 9 is drawn as the top level, "3".
  GameUtils::SetLevel(9);
  GameUtils::SetExp(10);
  b.profile->ShowExp();
  EXPECT_EQ(b.level->text, "3");
  const int coins = GameUtils::Coin();
  b.profile->CollectExp(1000);
  EXPECT_EQ(GameUtils::Coin(), coins) << "the top level pays nothing again";
  EXPECT_FLOAT_EQ(b.fill->fillAmount, 1);
}
