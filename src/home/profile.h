#pragma once
// The level of the home: the experience bar and badge of the display, and the level panel with
// its three faces (the profile card, the level-up window and the level-reached card). While the
// home is open it is the experience listener: it applies the level rule itself so the bar, the
// badge and the saved level and coins move together, and it opens the level-up window at once.
#include <functional>
#include <string>
#include <vector>

#include "framework/language/language.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/tween/tween_handle.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

namespace Home {

class Profile : public engine::Component {
 public:
  static constexpr float kFadeTime = 0.3f;   // the dimming and the windows' pop
  static constexpr float kDimAlpha = 0.8f;
  static constexpr float kFirstFill = 2.0f;  // the level-up bar filling up for the level left
  static constexpr int kRewardCoins = 5;     // coins that fly when a reward is collected
  // The card shows its mini-game shortcut up to this level index.
  static constexpr int kMiniGameLevel = 1;

  // The display.
  engine::Ref<engine::Image> fill;
  engine::Ref<engine::Text> levelText;
  // The panel.
  engine::Ref<engine::Object> panel;  // holds the faces; shown while one is open
  engine::Ref<engine::Image> bg;
  engine::Ref<engine::Object> info;
  engine::Ref<engine::Object> levelUp;
  engine::Ref<engine::Object> infoComplete;
  engine::Ref<engine::Object> infoNext;
  engine::Ref<engine::Object> infoCompleteOpenMiniGame;
  engine::Ref<engine::Object> infoNextOpenMiniGame;
  engine::Ref<engine::Text> levelInfoCompleteText;
  engine::Ref<engine::Text> rewardInfoCompleteText;
  engine::Ref<engine::Object> continueInfoNext;
  engine::Ref<engine::Object> completeInfoNext;
  engine::Ref<engine::Text> rewardInfoNextText;
  engine::Ref<engine::Text> levelLevelUpText;
  engine::Ref<engine::Image> levelLevelUpFill;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;

  // Draws the saved experience and level on the display.
  void ShowExp();
  // Adds experience earned at home.
  void CollectExp(float value);
  // The profile card: the next level and its reward.
  void ShowProfile();
  // The level-up window, turning into the level-reached card.
  void ShowLevelUp();
  // A level reached during the tutorial slides the tutorial's money bar in.
  void ShowTutorialMoney();

  void ButtonContinueProfile();
  void ButtonContinueReward();
  void ButtonGoToMiniGame();

  // The sentence of the level-reached card for `levelNumber` as the player counts levels: the
  // string-table entry below with the number in place of its {0}.
  static constexpr const char* kLevelReachedKey = "profile.complete.sentence";
  static std::string LevelReachedSentence(int levelNumber, ::Language language);

  // Reads for the dump and tests.
  int LevelUpsAnnounced() const { return _levelUps; }
  bool IsShown() const;
  // "none", "next" (profile card), "levelUp" or "complete" (level-reached card).
  std::string Face() const;

 private:
  void Draw(int level, float exp);
  // The level index saved, kept inside the table; -1 without a usable table.
  int Level() const;
  int RewardOf(int level) const;
  bool IsLastLevel(int level) const;
  void Open();
  void Close();
  void Pop(engine::Object& window);
  void FillLevelUp(float to, float seconds, bool easeOut, std::function<void()> then);
  void ShowLevelReached();
  void CountReward(int reward, std::function<void()> then);
  void KillTweens();

  int _levelUps = 0;
  std::vector<engine::TweenHandle> _tweens;
};

}  // namespace Home
