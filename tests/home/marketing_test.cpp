// The showcase panel: hiding and showing the interface, and nudging the needs from its buttons.
#include <gtest/gtest.h>

#include <memory>

#include "core/game_manager.h"
#include "core/game_utils.h"
#include "home/home_components.h"
#include "home/marketing.h"
#include "platform/scene/ui/canvas_group.h"
#include "run_wide_game.h"
#include "services/services_components.h"

namespace {

// Builds the showcase panel from its prefab inside a run-wide game and reads back what its buttons
// do to alphas, active flags and needs. The components are registered before the prefab is
// instantiated, and the hidden root is activated and stepped once before a test touches it. Tap
// looks an object up by its path under the panel and calls the click handler directly, so pointer
// position and hit testing play no part.
struct ShowcaseGame : RunWideGame {
  GameManager* gm = nullptr;
  Marketing* panel = nullptr;

  ShowcaseGame() {
    RegisterServicesComponents(eng.registry());
    RegisterHomeComponents(eng.registry());
    gm = &PlaceRunWide();
    engine::Object& canvas = eng.world().CreateObject("Canvas");
    auto json = engine::LoadJsonFile(eng.settings().assetDir + "/prefabs/MarketingPanel.json");
    engine::Object* root = eng.world().Instantiate(*json, &canvas);
    panel = root->GetComponent<Marketing>();
    // The template starts hidden; the home scene shows it in showcase mode.
    EXPECT_FALSE(root->activeSelf());
    root->SetActive(true);
    eng.Step(1.0f / 60);
  }
  void Tap(const char* path) {
    engine::Object* o = eng.world().Find(std::string("Canvas/MarketingPanel/") + path);
    ASSERT_TRUE(o) << path;
    o->GetComponent<MarketingButton>()->OnPointerClick({});
  }
};

}  // namespace

TEST(Marketing, TheEyeHidesAndShowsTheInterface) {
  ShowcaseGame g;
  ASSERT_TRUE(g.panel);
  auto& a = g.eng.world().CreateObject("HudA").AddComponent<engine::CanvasGroup>();
  auto& b = g.eng.world().CreateObject("HudB").AddComponent<engine::CanvasGroup>();
  // The panel gets two groups by hand, to show that the toggle reaches the whole list and not just
  // its first entry.
  g.panel->cvg = {a, b};
  engine::Object* info = g.eng.world().Find("Canvas/MarketingPanel/Nudges");
  ASSERT_TRUE(info);
  EXPECT_TRUE(g.panel->IsShow());
  g.Tap("Toggle");
  EXPECT_FALSE(g.panel->IsShow());
  EXPECT_EQ(a.alpha, 0.0f);
  EXPECT_EQ(b.alpha, 0.0f);
  EXPECT_FALSE(info->activeSelf());
  g.Tap("Toggle");
  EXPECT_EQ(a.alpha, 1.0f);
  EXPECT_TRUE(info->activeSelf());
}

TEST(Marketing, EachRowNudgesItsNeedByTen) {
  ShowcaseGame g;
  const StateType order[] = {StateType::Feeling, StateType::Satiety, StateType::Dirty, StateType::Alertness};
  const char* rows[] = {"Feeling", "Satiety", "Dirty", "Alertness"};
  for (int i = 0; i < 4; ++i) {
    float before[4];
    // The four needs are read before the tap, so a button wired to the wrong need shows up in both
    // rows of the comparison.
    for (int j = 0; j < 4; ++j) before[j] = g.Need(order[j]);
    g.Tap((std::string("Nudges/") + rows[i] + "/Up").c_str());
    for (int j = 0; j < 4; ++j) {
      EXPECT_NEAR(g.Need(order[j]), before[j] + (j == i ? 10 : 0), 0.01) << rows[i] << " moves only its need";
    }
    g.Tap((std::string("Nudges/") + rows[i] + "/Down").c_str());
    EXPECT_NEAR(g.Need(order[i]), before[i], 0.01) << rows[i];
  }
}

TEST(Marketing, LoweringSatietyFromFiveLeavesZeroAndEarnsNothing) {
  ShowcaseGame g;
  GameState::Current().Addition(StateType::Satiety, 5);
  // Read after the five points are added, so that anything they earn is already in the baseline.
  float exp = GameUtils::Exp();
  int level = GameUtils::Level();
  // True lowers and false raises. Five minus ten stops at 0 instead of going to -5.
  g.panel->ButtonState2(true);
  EXPECT_EQ(g.Need(StateType::Satiety), 0.0f);
  EXPECT_EQ(GameUtils::Exp(), exp);
  EXPECT_EQ(GameUtils::Level(), level);
  g.panel->ButtonState2(false);
  EXPECT_GT(GameUtils::Exp() + GameUtils::Level(), exp + level) << "raising earns experience";
}
