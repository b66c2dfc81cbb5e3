// A caress: the idle cat answers a tap with a purr, a heart burst and a content look, and
// nothing it needs or has saved changes.
#include "core/game_manager.h"
#include "core/tutorial_script.h"
#include "framework/audio/audio_manager.h"
#include "framework/object_tweens.h"
#include "home/character/character.h"
#include "platform/scene/object.h"
#include "platform/tween/tween_manager.h"

namespace Home {

namespace {
constexpr std::string_view kCaress = "caress";
constexpr float kHeartSeconds = 1.2f;
constexpr float kHeartGrow = 0.35f;
}  // namespace

void Character::Tapped() {
  if (!Caress()) CatBody::Tapped();
}

bool Character::MayCaress() const {
  if (GameManager::IsAction || !GameManager::Guide().Allows(tutorial_action::Caress)) return false;
  // A bubble or a refusal keeps its own tap; a walk, a meal or a nap is not interrupted.
  if (state == State::Move || state == State::Angry) return false;
  if (bubble && bubble->IsShown()) return false;
  std::string now = CurrentAnimation();
  return now == IdleAnimationName() || now == kCaress;
}

bool Character::Caress() {
  if (!MayCaress()) return false;
  AudioManager::Current().Play(SoundType::Purr);
  BurstHearts();
  Play(kCaress, false, [this] { ResetDefaultAnim(); });
  return true;
}

void Character::BurstHearts() {
  engine::Object* fx = heartFx.Get();
  if (!fx) return;
  _heartTween.Kill();
  _heartHide.Kill();
  fx->SetActive(true);
  fx->transform().SetLocalScale({0.4f, 0.4f, 1});
  _heartTween = TweenLocalScale(*fx, {1, 1, 1}, kHeartGrow, engine::Ease::OutBack);
  // Not one of the game's timers: a lift must not leave the hearts on.
  _heartHide = engine::TweenManager::Current().DelayedCall(
      kHeartSeconds, engine::WhileAlive(heartFx, [](engine::Object& o) { o.SetActive(false); }), true);
}

}  // namespace Home
