#include "home/profile.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/game_state.h"
#include "core/level_rule.h"
#include "core/my_pref.h"
#include "home/tutorial/tutorial.h"
#include "platform/base/log.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/ui/text.h"
#include "shared/money.h"

namespace Home {

namespace {
// Null when the level table could not be read.
const ::DataLevel* Table() {
  const GameState& state = GameState::Current();
  if (!state.HasLevelTable() || state.Levels().levels.empty()) return nullptr;
  return &state.Levels();
}

SavedProgress& Progress() { return GameState::Current().Progress(); }
}  // namespace

void Profile::Fields(engine::FieldVisitor& v) {
  v.Field("fill", fill);
  v.Field("levelText", levelText);
  v.Field("panel", panel);
  v.Field("bg", bg);
  v.Field("info", info);
  v.Field("levelUp", levelUp);
  v.Field("infoComplete", infoComplete);
  v.Field("infoNext", infoNext);
  v.Field("infoCompleteOpenMiniGame", infoCompleteOpenMiniGame);
  v.Field("infoNextOpenMiniGame", infoNextOpenMiniGame);
  v.Field("levelInfoCompleteText", levelInfoCompleteText);
  v.Field("rewardInfoCompleteText", rewardInfoCompleteText);
  v.Field("continueInfoNext", continueInfoNext);
  v.Field("completeInfoNext", completeInfoNext);
  v.Field("rewardInfoNextText", rewardInfoNextText);
  v.Field("levelLevelUpText", levelLevelUpText);
  v.Field("levelLevelUpFill", levelLevelUpFill);
}

int Profile::Level() const {
  const ::DataLevel* table = Table();
  if (!table) return -1;
  // A saved value outside the table is shown as the nearest level.
  return std::clamp(Progress().Level(), 0, int(table->levels.size()) - 1);
}

int Profile::RewardOf(int level) const {
  const ::DataLevel* table = Table();
  if (!table || level < 0 || std::size_t(level) >= table->levels.size()) return 0;
  return table->levels[std::size_t(level)].reward;
}

// Without a table the level counts as the last, so the profile card promises no next reward. With
// ten levels, index 9 is the last.
bool Profile::IsLastLevel(int level) const {
  const ::DataLevel* table = Table();
  return !table || level >= int(table->levels.size()) - 1;
}

// `level` must already be inside the table, as only the table itself is checked. With 30
// experience of 120 needed the bar fills to 0.25, and index 0 is shown as 1. A level that needs
// nothing shows a full bar.
void Profile::Draw(int level, float exp) {
  const ::DataLevel* table = Table();
  if (!table) return;
  const int need = table->levels[std::size_t(level)].exp;
  if (engine::Image* image = fill.Get()) image->fillAmount = need > 0 ? std::clamp(exp / float(need), 0.0f, 1.0f) : 1.0f;
  if (engine::Text* text = levelText.Get()) text->text = std::to_string(level + 1);
}

void Profile::ShowExp() {
  if (!Table()) {
    engine::Log::Warning("Profile: no level table; the experience bar stays as drawn");
    return;
  }
  Draw(Level(), Progress().Exp());
}

void Profile::CollectExp(float value) {
  // A broken table must not overwrite the saved level: the experience is not recorded.
  const ::DataLevel* table = Table();
  if (!table) return;
  const int from = Level();
  const LevelRuleResult r = ApplyLevelRule(*table, from, Progress().Exp(), value);
  const auto levelUp = MyPref::Transaction();
  if (r.levelUp) {
    Progress().SetLevel(r.level);
    Progress().SetExp(r.exp);
    // The coin label is counted up later, when the player collects the reward.
    Money::Hold(LockedType::Coin, r.reward);
    GameState::Current().Wallet().Add(LockedType::Coin, r.reward);
  } else {
    Progress().SetExp(r.exp);
  }
  if (!r.levelUp) {
    // While the level-up window runs the badge waits for it; the card draws the saved values.
    if (Face() != "levelUp") Draw(r.level, r.exp);
    return;
  }
  // The badge keeps the level left, its bar full, until the level-up window turns to the new one.
  Draw(from, float(table->levels[std::size_t(from)].exp));
  ShowLevelUp();
  if (GameManager::InTutorial()) ShowTutorialMoney();
}

void Profile::ShowTutorialMoney() {
  if (Tutorial* t = Tutorial::Instance) t->ShowMoney();
}

}  // namespace Home
