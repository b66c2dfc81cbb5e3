#include "home/profile.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/game_utils.h"
#include "core/level_rule.h"
#include "framework/audio/audio_manager.h"
#include "platform/base/log.h"
#include "platform/scene/fields.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/ui/text.h"

namespace Home {

namespace {
// The saved level as an index of the table; a value outside it is shown as the nearest level.
int ValidLevel(const ::DataLevel& table) {
  const int saved = GameUtils::Level();
  const int last = int(table.levels.size()) - 1;
  return std::clamp(saved, 0, std::max(last, 0));
}
}  // namespace

void Profile::Fields(engine::FieldVisitor& v) {
  v.Field("fill", fill);
  v.Field("levelText", levelText);
}

void Profile::Draw(int level, float exp) {
  GameManager* gm = GameManager::Instance;
  if (!gm) return;
  const auto& levels = gm->DataLevel().levels;
  if (levels.empty()) return;
  const int need = levels[std::size_t(level)].exp;
  if (engine::Image* image = fill.Get()) image->fillAmount = need > 0 ? std::clamp(exp / float(need), 0.0f, 1.0f) : 1.0f;
  if (engine::Text* text = levelText.Get()) text->text = std::to_string(level + 1);
}

void Profile::ShowExp() {
  GameManager* gm = GameManager::Instance;
  if (!gm || !gm->HasLevelTable() || gm->DataLevel().levels.empty()) {
    engine::Log::Warning("Profile: no level table; the experience bar stays as drawn");
    return;
  }
  Draw(ValidLevel(gm->DataLevel()), GameUtils::Exp());
}

void Profile::CollectExp(float value) {
  GameManager* gm = GameManager::Instance;
  // A broken table must not overwrite the saved level: the experience is not recorded.
  if (!gm || !gm->HasLevelTable() || gm->DataLevel().levels.empty()) return;
  const ::DataLevel& table = gm->DataLevel();
  const int level = ValidLevel(table);
  const LevelRuleResult r = ApplyLevelRule(table, level, GameUtils::Exp(), value);
  if (r.levelUp) {
    GameUtils::SetLevel(r.level);
    GameUtils::SetExp(r.exp);
    // The coin label is counted up later, when the player collects the reward.
    GameUtils::SetCoin(GameUtils::Coin() + r.reward);
  } else {
    GameUtils::SetExp(r.exp);
  }
  Draw(r.level, r.exp);
  if (!r.levelUp) return;
  ShowLevelUp();
  if (gm->TutorialType() != GameManager::Tutorial::None) ShowTutorialMoney();
}

void Profile::ShowTutorialMoney() {
  // The tutorial's own money bar slides in here once the tutorial screen is in the game.
  engine::Log::Info("Profile: the tutorial's money bar is not built yet");
}

void Profile::ShowProfile() {
  engine::Log::Info("Profile: the profile card is not built yet; the badge press only logs");
}

void Profile::ShowLevelUp() {
  ++_levelUps;
  if (AudioManager* audio = AudioManager::Instance) audio->Play(SoundType::LevelUp);
  // The level-up window and its reward card come with the profile panel; until then the
  // level is saved and drawn, and the reward waits in the saved coins.
  engine::Log::Info("Profile: level " + std::to_string(GameUtils::Level() + 1) +
                    " reached; the level-up window is not built yet");
}

}  // namespace Home
