// The level panel of the home scene file: the level-up window with its two fills, the
// level-reached card, the profile card and its buttons.
#include <gtest/gtest.h>

#include "core/game_utils.h"
#include "framework/language/language_manager.h"
#include "framework/saved_setting.h"
#include <vector>

#include "home/profile.h"
#include "home_scene_fixture.h"
#include "shared/panels/panel_controller.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/ui/text.h"

namespace {

// Plays the level panel inside the loaded home scene: a test sets level and experience through
// GameUtils, gains more with CollectExp, lets frames pass and reads texts, fills and active flags
// by object path. A gain that completes a level pays its reward at once and takes Face from
// "levelUp" to "complete"; ButtonContinueReward leads on to "next" and ButtonContinueProfile to
// "none". Levels are stored from 0 and displayed from 1, so the stored level 1 reads as Level 2.
constexpr const char* kCard = "Canvas/ProfilePanel/Panel/Info/";

// An absent object or text comes back as a string naming the path, so a renamed object in the
// scene file fails with a readable message and not with a null pointer.
std::string TextAt(HomeScene& s, const std::string& path) {
  engine::Object* o = s.Find(path);
  engine::Text* t = o ? o->GetComponent<engine::Text>() : nullptr;
  return t ? t->text : "<missing " + path + ">";
}

// Gives -1 when the image is absent, a value outside the 0 to 1 of a real fill, so it cannot pass
// for an empty bar.
float FillAt(HomeScene& s, const std::string& path) {
  engine::Object* o = s.Find(path);
  engine::Image* i = o ? o->GetComponent<engine::Image>() : nullptr;
  return i ? i->fillAmount : -1;
}

// In an entry of this table, exp is what it takes to leave that level and reward is what is paid
// on arriving at it: leaving level 0 needs levels[0].exp and pays levels[1].reward.
const DataLevel& Levels() { return GameState::Current().Levels(); }

}  // namespace

// Checks the level table and not the panel. The size is asserted first because the next line reads
// an entry, and the tests below also use levels[1].
TEST(ProfilePanel, TheFirstMealOfAFreshGameReachesTheSecondLevel) {
  HomeScene s;
  ASSERT_GE(Levels().levels.size(), 2u);
  EXPECT_LE(Levels().levels[0].exp, 150) << "the tutorial's first meal must open the level-up window";
}

TEST(ProfilePanel, ALevelGainedShowsTheLevelUpWindowThenTheLevelReachedCard) {
  HomeScene s;
  Home::Profile& p = *s.home->Profile();
  const Level first = Levels().levels[0], second = Levels().levels[1];
  // Ten points short, so the 30 collected below finish the level with 10 and carry 20 over into
  // the next.
  GameUtils::SetExp(float(first.exp) - 10);
  const int coins = GameUtils::Coin();
  p.CollectExp(30);
  EXPECT_EQ(GameUtils::Coin(), coins + second.reward) << "paid at once";
  EXPECT_EQ(p.Face(), "levelUp");
  EXPECT_EQ(TextAt(s, "Canvas/ProfilePanel/Panel/LevelUp/Star/Level"), "1") << "the level just left";
  EXPECT_FLOAT_EQ(FillAt(s, "Canvas/ProfilePanel/Panel/LevelUp/Bar/Fill"), 0);
  EXPECT_EQ(TextAt(s, "Canvas/Info/Top/LevelBadge/Level"), "1") << "the badge waits for the window";

  // One second after the fade the first fill is about halfway through its time, but past half the
  // bar because it starts fast and slows down.
  s.Run(Home::Profile::kFadeTime + 1.0f);
  const float midway = FillAt(s, "Canvas/ProfilePanel/Panel/LevelUp/Bar/Fill");
  EXPECT_GT(midway, 0.5f) << "the first fill eases out";
  EXPECT_LT(midway, 1.0f);
  EXPECT_EQ(TextAt(s, "Canvas/ProfilePanel/Panel/LevelUp/Star/Level"), "1");
  s.Run(1.05f);
  EXPECT_EQ(TextAt(s, "Canvas/ProfilePanel/Panel/LevelUp/Star/Level"), "2") << "the new level after the first fill";
  // The second fill runs from empty to the 20 points left over, as a share of what the second
  // level needs. At two seconds for a whole bar it takes twice this number, and the 0.1 s below is
  // the margin.
  const float target = 20.0f / float(second.exp);
  s.Run(target * 2 + 0.1f);
  EXPECT_EQ(p.Face(), "complete");
  EXPECT_FALSE(s.Active("Canvas/ProfilePanel/Panel/LevelUp"));
  EXPECT_NEAR(FillAt(s, "Canvas/ProfilePanel/Panel/LevelUp/Bar/Fill"), target, 1e-3f);
  EXPECT_EQ(TextAt(s, std::string(kCard) + "InfoComplete/Plate/Sentence"), "You have reached <color=yellow>Level 2</color>");
  EXPECT_EQ(TextAt(s, std::string(kCard) + "InfoComplete/Reward/Value"), std::to_string(second.reward));
  EXPECT_TRUE(s.Active(std::string(kCard) + "InfoComplete/OpenMiniGame")) << "shown on reaching the second level";

  p.ButtonContinueReward();
  EXPECT_EQ(p.Face(), "next");
  s.Run(2.0f);  // the reward's coins fly to the bar
  EXPECT_EQ(TextAt(s, "Canvas/Money/CoinBar/Value"), std::to_string(GameUtils::Coin()));
  EXPECT_EQ(TextAt(s, std::string(kCard) + "InfoNext/ContinueInfo/Reward/Value"), std::to_string(Levels().levels[2].reward));
  EXPECT_FALSE(s.Active(std::string(kCard) + "InfoNext/OpenMiniGame")) << "only at the first level";
  // The card has already moved on, but the button can still be called; the balance must not grow
  // again.
  p.ButtonContinueReward();
  EXPECT_EQ(GameUtils::Coin(), coins + second.reward) << "a second press pays nothing";
  p.ButtonContinueProfile();
  EXPECT_EQ(p.Face(), "none");
  EXPECT_FALSE(s.Active("Canvas/ProfilePanel/Panel"));
}

TEST(ProfilePanel, ASecondLevelGainedWhileTheWindowRunsStartsItAgain) {
  HomeScene s;
  Home::Profile& p = *s.home->Profile();
  GameUtils::SetExp(float(Levels().levels[0].exp) - 1);
  p.CollectExp(2);
  s.Run(2.0f);
  // Two seconds in, the first window is still running. The experience is put one point below the
  // next level, so collecting 2 completes it and carries 1 over.
  GameUtils::SetExp(float(Levels().levels[1].exp) - 1);
  p.CollectExp(2);
  EXPECT_EQ(p.Face(), "levelUp");
  EXPECT_EQ(TextAt(s, "Canvas/ProfilePanel/Panel/LevelUp/Star/Level"), "2");
  EXPECT_FLOAT_EQ(FillAt(s, "Canvas/ProfilePanel/Panel/LevelUp/Bar/Fill"), 0);
  // Only one point is left for the second fill, so 0.3 s is enough for it after the fade and the
  // first fill.
  s.Run(Home::Profile::kFadeTime + Home::Profile::kFirstFill + 0.3f);
  EXPECT_EQ(p.Face(), "complete");
  EXPECT_EQ(TextAt(s, std::string(kCard) + "InfoComplete/Plate/Sentence"), "You have reached <color=yellow>Level 3</color>");
  EXPECT_FALSE(s.Active(std::string(kCard) + "InfoComplete/OpenMiniGame"));
}

TEST(ProfilePanel, TheProfileCardShowsTheNextRewardOrTheTopLevel) {
  struct Case {
    const char* what;
    int level;
    bool next, top, miniGame;
  };
  HomeScene s;
  // The last entry is the top level, with no reward after it. The loop reads levels[c.level + 1]
  // only where a next level is expected, because at the top that index lies past the end.
  const int last = int(Levels().levels.size()) - 1;
  const Case cases[] = {
      {"first level", 0, true, false, true},
      {"second level", 1, true, false, false},
      {"top level", last, false, true, false},
  };
  Home::Profile& p = *s.home->Profile();
  for (const Case& c : cases) {
    GameUtils::SetLevel(c.level);
    s.home->ButtonProfile();
    EXPECT_EQ(p.Face(), "next") << c.what;
    EXPECT_EQ(s.Active(std::string(kCard) + "InfoNext/ContinueInfo"), c.next) << c.what;
    EXPECT_EQ(s.Active(std::string(kCard) + "InfoNext/CompleteInfo"), c.top) << c.what;
    EXPECT_EQ(s.Active(std::string(kCard) + "InfoNext/OpenMiniGame"), c.miniGame) << c.what;
    if (c.next) {
      EXPECT_EQ(TextAt(s, std::string(kCard) + "InfoNext/ContinueInfo/Reward/Value"),
                std::to_string(Levels().levels[std::size_t(c.level + 1)].reward))
          << c.what;
    }
    s.Run(0.4f);
    p.ButtonContinueProfile();
    EXPECT_EQ(p.Face(), "none") << c.what;
  }
}

TEST(ProfilePanel, TheLevelReachedCardSpeaksThePlayersLanguage) {
  HomeScene s;
  // The saved choice 2 is Vietnamese.
  saved_setting::SetInt(LanguageManager::KEY_LANGUAGE, 2);
  Home::Profile& p = *s.home->Profile();
  GameUtils::SetLevel(2);
  GameUtils::SetExp(float(Levels().levels[2].exp) - 1);
  // The gain lands exactly on the requirement, with nothing over, which shows that reaching the
  // number is enough. The stored level goes from 2 to 3 and is displayed as 4.
  p.CollectExp(1);
  s.Run(Home::Profile::kFadeTime + Home::Profile::kFirstFill + 0.3f);
  ASSERT_EQ(p.Face(), "complete");
  EXPECT_EQ(TextAt(s, std::string(kCard) + "InfoComplete/Plate/Sentence"), "Bạn đã đạt được <color=yellow>Cấp độ 4</color>");
}

TEST(ProfilePanel, ContinueOnTheProfileCardInTheTutorialsMealStepMakesTheCatHungryAgain) {
  HomeScene s;
  Home::Profile& p = *s.home->Profile();
  // The cat starts full, so the 30 found after Continue can only come from the button lowering the
  // need.
  GameState::Current().Addition(StateType::Satiety, 100);
  s.gm->SetTutorialType(GameManager::Tutorial::Eat);
  // The game is still at the first level, where the card normally offers the mini-game, so its
  // absence here is due to the tutorial step.
  p.ShowProfile();
  EXPECT_FALSE(s.Active(std::string(kCard) + "InfoNext/OpenMiniGame")) << "no way out of the tutorial";
  const float exp = GameUtils::Exp();
  p.ButtonContinueProfile();
  EXPECT_TRUE(GameManager::IsAction);
  EXPECT_NEAR(GameState::Current().Needs().Get(StateType::Satiety).current, 30, 0.01f);
  EXPECT_FLOAT_EQ(GameUtils::Exp(), exp) << "hunger earns nothing";
  EXPECT_EQ(p.Face(), "none");
  EXPECT_EQ(s.gm->TutorialType(), GameManager::Tutorial::Sick) << "the cat takes the player on to the bathroom";
  s.gm->SetTutorialType(GameManager::Tutorial::None);
}

TEST(ProfilePanel, ALevelReachedInTheTutorialKeepsTheShortcutAwayAndPaysIntoTheTutorialsBar) {
  HomeScene s;
  Home::Profile& p = *s.home->Profile();
  s.gm->SetTutorialType(GameManager::Tutorial::Eat);
  GameUtils::SetExp(0);
  const int coins = GameUtils::Coin();
  // The same 150 points as the tutorial's first meal; from zero experience they have to be enough
  // for a level.
  p.CollectExp(150);
  EXPECT_EQ(GameUtils::Level(), 1);
  s.Run(4);
  EXPECT_EQ(p.Face(), "complete");
  EXPECT_FALSE(s.Active(std::string(kCard) + "InfoComplete/OpenMiniGame")) << "no way out of the tutorial";
  p.ButtonContinueReward();
  EXPECT_EQ(p.Face(), "next");
  // Read without letting a frame pass after the press. Outside the tutorial this label waits for
  // the flying coins, here it holds the full balance at once.
  EXPECT_EQ(TextAt(s, "Canvas/Money/CoinBar/Value"), std::to_string(coins + Levels().levels[1].reward))
      << "the home's label shows the balance; the count runs on the tutorial's own bar";
  s.gm->SetTutorialType(GameManager::Tutorial::None);
}

TEST(ProfilePanel, TheMiniGameShortcutClosesTheCardAndTakesTheCatToTheLivingRoom) {
  HomeScene s;
  Home::Profile& p = *s.home->Profile();
  GameManager::IsProgressState = false;  // the new cat's chores would refuse Play first
  // Starts away from the living room, so that the change of room below is really the shortcut's
  // doing.
  s.home->SwitchRoom(Home::RoomType::Bedroom);
  s.Run(0.1f);
  s.home->ButtonProfile();
  const int coins = GameUtils::Coin();
  p.ButtonGoToMiniGame();
  s.Run(0.1f);
  EXPECT_TRUE(s.Active("Canvas/Rooms/Living"));
  EXPECT_EQ(p.Face(), "none");
  EXPECT_EQ(s.home->CurrentRoomType(), Home::RoomType::Living);
  EXPECT_EQ(GameUtils::Coin(), coins) << "the count shows coins already paid";
  // The panel is looked up only after the wait, because the game menu opens when the coin count is
  // over and not with the press.
  s.Run(3.0f);
  PanelVirtual* menu = PanelController::Instance->Panel(PanelController::Kind::MiniGames);
  EXPECT_TRUE(menu && menu->IsOpen()) << "once the coins have landed Play is pressed, through the television";
}

TEST(ProfilePanel, TheBadgeTurnsToTheNewLevelInTheFrameTheWindowDoes) {
  HomeScene s;
  Home::Profile& p = *s.home->Profile();
  GameUtils::SetExp(float(Levels().levels[0].exp) - 10);
  p.CollectExp(30);
  EXPECT_FLOAT_EQ(FillAt(s, "Canvas/Info/Top/ExpBar/Fill"), 1) << "the level left, full";
  bool turned = false;
  // The limit of five seconds at 60 frames makes a window that never finishes fail the checks
  // below instead of looping forever.
  for (int frame = 0; frame < 60 * 5 && p.Face() == "levelUp"; ++frame) {
    const std::string star = TextAt(s, "Canvas/ProfilePanel/Panel/LevelUp/Star/Level");
    const std::string badge = TextAt(s, "Canvas/Info/Top/LevelBadge/Level");
    ASSERT_EQ(badge, star) << "frame " << frame << ": the badge says what the window says";
    turned = turned || star == "2";
    // Stops once the level has turned, and has to stay too small to complete another level, which
    // would start the window again.
    if (!turned) p.CollectExp(0.1f);  // experience earned meanwhile does not move the badge either
    s.Step();
  }
  // Without this the loop could pass while badge and window both stood at the old level
  // throughout.
  EXPECT_TRUE(turned);
  EXPECT_EQ(p.Face(), "complete");
  EXPECT_EQ(TextAt(s, "Canvas/Info/Top/LevelBadge/Level"), "2");
  // Measured against the current experience, so the small gains made while the badge was held back
  // have to show in the bar as well.
  EXPECT_NEAR(FillAt(s, "Canvas/Info/Top/ExpBar/Fill"), GameUtils::Exp() / float(Levels().levels[1].exp), 1e-4f);
}

TEST(ProfilePanel, TheCoinLabelNeverShowsTheRewardBeforeItsCoinsLand) {
  struct Case {
    const char* what;
    bool shortcut;  // collected through the mini-game shortcut instead of continue
  };
  for (const Case c : {Case{"continue", false}, Case{"the mini-game shortcut", true}}) {
    HomeScene s;
    Home::Profile& p = *s.home->Profile();
    GameManager::IsProgressState = false;  // the new cat's chores would refuse Play
    GameUtils::SetExp(float(Levels().levels[0].exp) - 10);
    s.Run(0.1f);
    const int before = GameUtils::Coin();
    const int after = before + Levels().levels[1].reward;
    std::vector<int> shown;
    // Notes a value only when it differs from the last one, so shown becomes the list of changes
    // and not of frames.
    auto look = [&] {
      const int v = std::stoi(TextAt(s, "Canvas/Money/CoinBar/Value"));
      if (shown.empty() || shown.back() != v) shown.push_back(v);
    };
    look();
    p.CollectExp(30);
    look();
    // The label is read before each step and the loop ends when the card appears, so a reward
    // shown too early, during the window, is recorded too.
    for (int frame = 0; frame < 60 * 5 && p.Face() != "complete"; ++frame, s.Step()) look();
    ASSERT_EQ(p.Face(), "complete") << c.what;
    if (c.shortcut) p.ButtonGoToMiniGame();
    else p.ButtonContinueReward();
    for (int frame = 0; frame < 60 * 3; ++frame, s.Step()) look();
    ASSERT_GE(shown.size(), 2u) << c.what;
    // The first value is the old balance and the last the new one. Together with the strict climb
    // checked below, this rules out a label that jumps to the new balance, drops back and counts
    // up again.
    EXPECT_EQ(shown.front(), before) << c.what;
    EXPECT_EQ(shown.back(), after) << c.what;
    for (std::size_t i = 1; i < shown.size(); ++i)
      EXPECT_GT(shown[i], shown[i - 1]) << c.what << ": the label only climbs, step " << i;
  }
}
