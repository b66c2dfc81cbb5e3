// The end of a run: the revival offer and its countdown, the end panel with its pay and its
// best score, the doubled reward, the pause menu and the ways out.
#include <algorithm>
#include <string>

#include "core/game_manager.h"
#include "core/game_state.h"
#include "core/game_utils.h"
#include "core/my_pref.h"
#include "framework/audio/audio_manager.h"
#include "framework/language/current_language.h"
#include "framework/loading/loading_manager.h"
#include "framework/object_tweens.h"
#include "minigames/jumping/game_controller.h"
#include "platform/base/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/time.h"
#include "platform/scene/object.h"
#include "platform/scene/skeleton/skeleton_graphic.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/ui/text.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_manager.h"
#include "shared/cat/cat_body.h"
#include "shared/hub_scene.h"
#include "shared/sprite_size.h"

namespace Jumping {

namespace {

void SetText(const engine::Ref<engine::Text>& ref, const std::string& value) {
  if (engine::Text* text = ref.Get()) text->text = value;
}

void LogEvent(const std::string& name) { AnalyticsManager::Current().LogEventWithString(name); }

bool Shown(const engine::Object* o) { return o && o->activeInHierarchy(); }

// A missing label gives a default Json instead of an empty string, so the dump can tell "no such
// text" from "text is empty".
engine::Json TextOf(const engine::Ref<engine::Text>& ref) {
  const engine::Text* text = ref.Get();
  return text ? engine::Json(text->text) : engine::Json();
}

}  // namespace

// The order of the tests matters: pausing leaves `_isPlay` as it was, so a paused run would read
// as playing if `_paused` were tested after it.
GameController::State GameController::CurrentState() const {
  if (_ended) return State::Ended;
  if (_paused) return State::Paused;
  if (_isPlay) return State::Playing;
  // Stopped after the first tap: only the revival offer stops a run that has not ended.
  return _isRevival ? State::RevivalOffered : State::Waiting;
}

// Runs at most twice to effect in a run. The first call stops play and opens the offer; the
// second, after a revival or through ButtonNoThanks, finds `_isRevival` set and goes on to the
// pay. `_isPlay` is the gate: once it is cleared, further calls do nothing, so the coins are added
// once.
void GameController::EndGame() {
  if (!_isPlay) return;
  _isPlay = false;
  if (!_isRevival) {
    _isRevival = true;
    OpenRevival();
    return;
  }
  _ended = true;
  GameState& state = GameState::Current();
  int best = state.Progress().JumpingScore();
  // A tie is no record: with a best of 20, a score of 20 keeps the normal panel and 21 gets the
  // record one.
  const bool record = best < _score;
  {
    // The run's coins and its record: one commit.
    const auto pay = MyPref::Transaction();
    state.Wallet().Add(LockedType::Coin, _coin);
    if (record) {
      state.Progress().SetJumpingScore(_score);
      // The panel is given the new best, so on a record both of its lines show the same score.
      best = _score;
    }
  }
  ShowEnd(record, best);
  if (record) AudioManager::Current().Play(SoundType::JumpingHighScore);
  AdsManager::Current().ShowInterstitial(true, nullptr, 0);
}

// Only displays: the wallet and the best score are already settled, so a missing panel costs the
// player nothing.
void GameController::ShowEnd(bool record, int best) {
  engine::Image* panel = endGame.Get();
  if (!panel) return;
  SetShown(high, record);
  if (engine::Image* title = endTitle.Get()) {
    const std::string& sprite = record ? endTitleHigh : endTitleNormal;
    if (!sprite.empty()) ShowSprite(*title, sprite);
  }
  if (const std::string& key = record ? endTitleHighKey : endTitleNormalKey; !key.empty()) SetText(endTitleText, Localized(key));
  SetText(endScoreText, EndLine(kEndScoreKey, _score, CurrentLanguage()));
  SetText(endHighScoreText, EndLine(kEndBestKey, best, CurrentLanguage()));
  SetText(endRewardText, std::to_string(_coin));
  // Doubling nothing is no reward: a run without coins offers no video for them.
  SetShown(btnReward, _coin > 0);
  // Made transparent before it is activated, so the panel does not flash at its full alpha ahead
  // of the fade.
  panel->color.a = 0;
  panel->gameObject().SetActive(true);
  _endFade = TweenImageAlpha(*panel, kRevealAlpha, kRevealFade, engine::kDefaultEase);
  if (engine::Object* card = panel->gameObject().Child(0)) {
    card->transform().SetLocalScale({0, 0, 1});
    _endGrow = TweenLocalScale(*card, {1, 1, 1}, kCardGrow, engine::Ease::OutBack);
  }
}

// ---- The revival.

void GameController::OpenRevival() {
  // The refusal button stays hidden until the countdown runs out, when TickRevival shows it.
  SetShown(revival, true);
  SetShown(btnNoThanks, false);
  _timeRevival = tuning.revivalSeconds;
  SetText(revivalText, std::to_string(RoundHalfEven(_timeRevival)));
  if (engine::Image* fill = revivalFill.Get()) fill->fillAmount = 1;
}

void GameController::TickRevival(float dt) {
  // Once the clock has reached zero nothing more happens here, so the closing steps below run a
  // single time per offer.
  if (_timeRevival <= 0) return;
  _timeRevival -= dt;
  engine::Image* fill = revivalFill.Get();
  if (_timeRevival > 0) {
    // The label is rounded but the bar is not: of 5 seconds with 1.8 left, the text reads 2 and
    // the bar stands at 0.36. Below half a second the text already reads 0 while the offer still
    // counts down.
    SetText(revivalText, std::to_string(RoundHalfEven(_timeRevival)));
    if (fill) fill->fillAmount = tuning.revivalSeconds > 0 ? _timeRevival / tuning.revivalSeconds : 0;
    return;
  }
  SetText(revivalText, "0");
  if (fill) fill->fillAmount = 0;
  // Running out does not end the run. The offer stays open, the video can still be taken, and the
  // player has to refuse it to reach the end panel.
  SetShown(btnNoThanks, true);
}

void GameController::ButtonRevival() {
  if (_isPlay || _ended) return;
  engine::Ref<GameController> self(*this);
  // A video closed early or not shown calls nothing: the offer stays as it was.
  AdsManager::Current().ShowVideoReward(engine::WhileAlive(self, [](GameController& g, bool watched) {
    if (watched) g.Revive();
  }));
}

// Puts the cat back on its present step and resumes play with score and coins untouched. The state
// is tested again because the video's answer comes later than the press, and the offer may have
// been refused or already used by then.
void GameController::Revive() {
  if (_isPlay || _ended) return;
  SetShown(revival, false);
  if (Item* step = StepAt(_id)) {
    // The cat stands on the side the step faces: with `horizontal` at 200, x is -200 for a left
    // step and 200 for a right one. The height comes from `_origin`, which keeps the place from
    // before the fall's drop.
    SetCatAt({step->Faces() == Item::Side::Left ? -horizontal : horizontal, _origin.y});
    _origin = _position;
  }
  if (CatBody* cat = character.Get()) cat->Play("idle_happy", true);
  _isJump = false;
  // Tops the clock up to at least `revivalTime` and never shortens it: with a `revivalTime` of 10,
  // 3 seconds left become 10 and 14 stay 14.
  _time = std::max(_time, tuning.revivalTime);
  ShowTime();
  _isPlay = true;
  LogEvent("Ads_" + GameUtils::Version() + "_Revive_Jumping_Cat");
}

void GameController::ButtonNoThanks() {
  if (_isPlay || _ended) return;
  SetShown(revival, false);
  // EndGame ignores a run that is not in play, so play is switched on just for the call.
  // `_isRevival` is already set by the offer, so the call goes straight to the pay and the end
  // panel.
  _isPlay = true;
  EndGame();
}

// ---- The end panel.

void GameController::ButtonEndRewardX2() {
  if (!_ended) return;
  engine::Ref<GameController> self(*this);
  AdsManager::Current().ShowVideoReward(engine::WhileAlive(self, [](GameController& g, bool watched) {
    if (watched) g.PayDouble();
  }));
}

// EndGame has already paid the coins once, so adding them once more makes the double: a run of 7
// coins puts 7 more in the wallet and the label reads 14. The button's own active flag serves as
// the record of whether this was paid.
void GameController::PayDouble() {
  engine::Object* button = btnReward.Get();
  // Paid once: a second video's answer finds the button gone.
  if (!button || !button->activeSelf()) return;
  GameState::Current().Wallet().Add(LockedType::Coin, _coin);
  SetText(endRewardText, std::to_string(_coin * 2));
  button->SetActive(false);
  LogEvent("Ads_" + GameUtils::Version() + "_Coin_x2_Jumping_Cat");
}

void GameController::ButtonEndQuit() {
  LogEvent("Quit_" + GameUtils::Version() + "_Jumping");
  LeaveForHub();
}

void GameController::ButtonEndRetry() {
  LoadingManager* loading = LoadingManager::Instance();
  // Without a loading manager nothing can be loaded, so the press is dropped before the music is
  // stopped.
  if (!loading) return;
  AudioManager::Current().StopMusic();
  loading->LoadScene("GameJumping", 1);
}

// ---- Pause.

void GameController::ButtonPause() {
  if (_ended) return;
  _paused = true;
  // `_isPlay` is left alone, so after Continue the run is again in the state it was paused in.
  engine::Time::SetTimeScale(0);
  SetShown(pause, true);
}

void GameController::ButtonPauseContinue() {
  _paused = false;
  engine::Time::SetTimeScale(1);
  SetShown(pause, false);
}

// Leaves without going through EndGame, so the coins and score of the run are not saved.
void GameController::ButtonPauseQuit() {
  _paused = false;
  // The time scale is global and outlives this scene: left at 0, it would keep the hub's scaled
  // time standing still.
  engine::Time::SetTimeScale(1);
  LeaveForHub();
  if (AdsManager* ads = AdsManager::Instance) ads->ShowInterstitial(true, nullptr, 0);
}

void GameController::LeaveForHub() {
  LoadingManager* loading = LoadingManager::Instance();
  if (!loading) return;
  AudioManager::Current().StopMusic();
  loading->LoadScene(HubScene(), 1);
}

// ---- The dump.

engine::Json GameController::Dump() const {
  auto stateName = [](State s) {
    switch (s) {
      case State::Waiting: return "waiting";
      case State::Playing: return "playing";
      case State::Paused: return "paused";
      case State::RevivalOffered: return "revival offered";
      case State::Ended: return "ended";
    }
    return "";
  };
  engine::Json steps = engine::Json::array();
  for (const auto& ref : _items) {
    const Item* item = ref.Get();
    // Empty refs are skipped, so a place in "steps" matches the index in `_items` only while every
    // ref is alive.
    if (!item) continue;
    engine::Vec2 at = item->transform().AnchoredPosition();
    steps.push_back({{"side", SideName(item->Faces())}, {"clock", item->IsElement()}, {"mark", item->IsFall()}, {"y", at.y}});
  }
  const CatBody* cat = character.Get();
  const engine::Image* panel = endGame.Get();
  return {{"state", stateName(CurrentState())},
          {"score", _score},
          {"best", GameState::Current().Progress().JumpingScore()},
          {"time", std::max(0.0f, _time)},
          {"timeShown", TextOf(timeText)},
          {"coins", _coin},
          {"coinsShown", TextOf(coinText)},
          {"nextSide", SideName(NextSide())},
          {"speed", _duration},
          {"jumping", _isJump},
          {"id", _id},
          {"revivalUsed", _isRevival},
          {"revivalLeft", std::max(0.0f, _timeRevival)},
          {"steps", steps},
          {"cat", {{"x", _position.x}, {"y", _position.y}, {"animation", cat ? cat->CurrentAnimation() : ""}}},
          {"offset", _offset.y},
          {"panels", {{"start", Shown(startTitle.Get())}, {"pause", Shown(pause.Get())}, {"revival", Shown(revival.Get())},
                      {"noThanks", Shown(btnNoThanks.Get())}, {"end", Shown(panel ? &panel->gameObject() : nullptr)},
                      {"record", Shown(high.Get())}, {"x2", Shown(btnReward.Get())}}},
          {"end", {{"score", TextOf(endScoreText)}, {"best", TextOf(endHighScoreText)}, {"reward", TextOf(endRewardText)}}}};
}

}  // namespace Jumping
