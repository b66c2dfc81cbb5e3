// The level panel's faces: the profile card, the level-up window with its two fills and the
// level-reached card that follows it.
#include <algorithm>

#include "core/game_manager.h"
#include "core/game_state.h"
#include "core/tutorial_script.h"
#include "framework/audio/audio_manager.h"
#include "framework/language/current_language.h"
#include "framework/object_tweens.h"
#include "home/home_ads.h"
#include "home/profile.h"
#include "platform/scene/object.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/ui/text.h"

namespace Home {

namespace {
void SetActive(const engine::Ref<engine::Object>& ref, bool active) {
  if (engine::Object* o = ref.Get()) o->SetActive(active);
}
bool IsActive(const engine::Ref<engine::Object>& ref) { return ref && ref->activeInHierarchy(); }
void SetText(const engine::Ref<engine::Text>& ref, const std::string& text) {
  if (engine::Text* t = ref.Get()) t->text = text;
}
}  // namespace

void Profile::Awake() {
  // Hidden at start; a face opens it.
  SetActive(levelUp, false);
  SetActive(info, false);
  SetActive(panel, false);
}

std::string Profile::LevelReachedSentence(int levelNumber, ::Language language) {
  std::string sentence = Localized(kLevelReachedKey, language);
  // Replaces the first {0} only; an entry without the placeholder is returned unchanged.
  if (std::size_t at = sentence.find("{0}"); at != std::string::npos) sentence.replace(at, 3, std::to_string(levelNumber));
  return sentence;
}

bool Profile::IsShown() const {
  // Without a panel object the two windows decide: either one being active counts as shown.
  if (panel) return panel->activeInHierarchy();
  return IsActive(levelUp) || IsActive(info);
}

// CollectExp() compares the result with "levelUp" to leave the badge alone while that window runs,
// so this string is more than a label for the dump.
std::string Profile::Face() const {
  if (!IsShown()) return "none";
  if (IsActive(levelUp)) return "levelUp";
  if (IsActive(infoComplete)) return "complete";
  if (IsActive(infoNext)) return "next";
  return "none";
}

// Handles of finished tweens stay in the list as well; it is emptied nowhere else.
void Profile::KillTweens() {
  for (engine::TweenHandle& t : _tweens) t.Kill();
  _tweens.clear();
}

void Profile::Open() {
  SetActive(panel, true);
  engine::Image* dim = bg.Get();
  if (!dim) return;
  // Starts from clear at each opening, so passing from one card to the next dims the background
  // anew.
  dim->color.a = 0;
  _tweens.push_back(TweenImageAlpha(*dim, kDimAlpha, kFadeTime, engine::kDefaultEase));
}

void Profile::Close() {
  KillTweens();
  SetActive(info, false);
  SetActive(infoNext, false);
  SetActive(panel, false);
}

// The pop's handle must stay the last one pushed: ShowLevelUp() hangs its next step on
// `_tweens.back()`.
void Profile::Pop(engine::Object& window) {
  window.SetActive(true);
  window.transform().SetLocalScale({0, 0, 1});
  _tweens.push_back(TweenLocalScale(window, {1, 1, 1}, kFadeTime, engine::Ease::OutBack));
}

void Profile::ShowProfile() {
  const int level = Level();
  Open();
  SetActive(levelUp, false);
  SetActive(infoComplete, false);
  // Also true without a level table, where `level` is -1: the card then takes its completed form
  // and no next reward is looked up.
  const bool last = IsLastLevel(level);
  SetActive(continueInfoNext, !last);
  SetActive(completeInfoNext, last);
  // The tutorial goes on from this card; a shortcut away from it would strand the player.
  const bool shortcut = GameManager::Guide().Allows(tutorial_action::MiniGameShortcut);
  // Offered at index 0 alone, which the player sees as level 1.
  SetActive(infoNextOpenMiniGame, !last && level == 0 && shortcut);
  if (!last) SetText(rewardInfoNextText, std::to_string(RewardOf(level + 1)));
  SetActive(infoNext, true);
  if (engine::Object* card = info.Get()) Pop(*card);
  if (!GameManager::InTutorial()) Ads::ShowBanner();
}

void Profile::ShowLevelUp() {
  ++_levelUps;
  // A second level gained while the window still runs starts it again from the beginning.
  KillTweens();
  AudioManager::Current().Play(SoundType::LevelUp);
  if (IsActive(info)) {
    SetActive(info, false);
    SetActive(infoNext, false);
  }
  Open();
  // CollectExp() saves the new level before calling this. Going from index 2 to 3, the text
  // therefore reads 3 first, and 4 once the first fill ends. The lower bound covers the -1 of an
  // absent table.
  const int level = std::max(Level(), 0);
  // The number of the level just left, as the player counts levels.
  SetText(levelLevelUpText, std::to_string(level));
  float target = 0;
  GameState& state = GameState::Current();
  if (state.HasLevelTable() && std::size_t(level) < state.Levels().levels.size()) {
    const int need = state.Levels().levels[std::size_t(level)].exp;
    // A level that needs no experience shows a full bar. With 30 of 120 the target is 0.25, and
    // the second fill takes 0.25 * 2 = 0.5 seconds, so its length follows the distance.
    target = need > 0 ? std::clamp(state.Progress().Exp() / float(need), 0.0f, 1.0f) : 1.0f;
  }
  if (engine::Image* f = levelLevelUpFill.Get()) f->fillAmount = 0;
  if (!GameManager::InTutorial()) Ads::ShowBanner();
  engine::Object* window = levelUp.Get();
  // With no window to animate, the level-reached card opens at once.
  if (!window) return ShowLevelReached();
  Pop(*window);
  engine::Ref<Profile> self(this);
  _tweens.back().OnComplete(engine::WhileAlive(self, [target](Profile& p) {
    p.FillLevelUp(1, kFirstFill, true, [&p, target] {
      SetText(p.levelLevelUpText, std::to_string(std::max(p.Level(), 0) + 1));
      // CollectExp() left the badge on the old level with a full bar; this redraw moves it to the
      // saved level in step with the window's text.
      p.ShowExp();
      if (engine::Image* f = p.levelLevelUpFill.Get()) f->fillAmount = 0;
      p.FillLevelUp(target, target * kFirstFill, false, [&p] { p.ShowLevelReached(); });
    });
  }));
}

void Profile::FillLevelUp(float to, float seconds, bool easeOut, std::function<void()> then) {
  engine::Image* f = levelLevelUpFill.Get();
  engine::Ref<Profile> self(this);
  // The steps handed in by ShowLevelUp() hold the profile by plain reference, so they are tied to
  // its lifetime here.
  auto next = engine::WhileAlive(self, [then = std::move(then)](Profile&) { then(); });
  // A missing bar skips the animation but not the step after it, so the sequence still arrives at
  // the card.
  if (!f) return next();
  _tweens.push_back(TweenImageFill(*f, to, seconds, easeOut ? engine::Ease::OutSine : engine::Ease::InSine)
                        .OnComplete(std::move(next)));
}

void Profile::ShowLevelReached() {
  const int level = std::max(Level(), 0);
  // Needed for the path that skips the fills, where the badge has not been redrawn yet.
  ShowExp();
  SetActive(levelUp, false);
  SetActive(infoNext, false);
  const bool shortcut = GameManager::Guide().Allows(tutorial_action::MiniGameShortcut);
  SetActive(infoCompleteOpenMiniGame, level == kMiniGameLevel && shortcut);
  SetText(levelInfoCompleteText, LevelReachedSentence(level + 1, CurrentLanguage()));
  SetText(rewardInfoCompleteText, std::to_string(RewardOf(level)));
  SetActive(infoComplete, true);
  if (engine::Object* card = info.Get()) Pop(*card);
}

}  // namespace Home
