// The cat's short reactions and the sounds tied to its animations' events.
#include "core/game_state.h"
#include "framework/audio/audio_manager.h"
#include "framework/tween_extensions.h"
#include "home/character/character.h"
#include "platform/scene/object.h"
#include "platform/tween/tween_manager.h"

namespace Home {

// The sound starts with the animation, and the end of the one-shot animation brings the idle back.
void Character::Giggle() {
  AudioManager::Current().Play(SoundType::Giggle);
  Play("giggle", false, [this] { ResetDefaultAnim(); });
}

void Character::Relax() { Play("relax", false, [this] { ResetDefaultAnim(); }); }

// The open mouth loops with no end callback, so it stays until a call with false restores the
// default animation.
void Character::Mouth(bool open) {
  if (open) Play("idle_bath", true);
  else ResetDefaultAnim();
}

// The face is chosen once, as the mouth opens: a Feeling of 0.5 gives the happy one, 0.49 the sad
// one. It then loops until a call with false.
void Character::Taste(bool active) {
  if (!active) return ResetDefaultAnim();
  bool happy = GameState::Current().Needs().Fraction(StateType::Feeling) >= 0.5f;
  Play(happy ? "open_mouth_happy" : "open_mouth_sad", true);
}

// Sound and animation both loop, so a call with true needs a later one with false to stop them.
void Character::Sleeping(bool isSleeping) {
  if (isSleeping) {
    AudioManager::Current().PlayCache(SoundType::Sleep, true);
    Play("sleep", true);
    return;
  }
  AudioManager::Current().StopCache();
  ResetDefaultAnim();
}

void Character::ActiveStarFx() {
  engine::Object* fx = starFx.Get();
  if (!fx) return;
  fx->SetActive(true);
  // Not one of the game's timers: a lift's cancel must not leave the sparkles on.
  engine::TweenManager::Current().DelayedCall(
      2.0f, engine::WhileAlive(starFx, [](engine::Object& o) { o.SetActive(false); }), true);
}

// Names are matched whole. Each of the first four plays one sound and returns; an unknown name is
// ignored, and only "fire" goes on to the flames.
void Character::OnAnimationEvent(std::string_view name) {
  AudioManager& audio = AudioManager::Current();
  if (name == "pooping_hamom") return audio.Play(SoundType::PoopMouth);
  if (name == "pooping_nhammat") return audio.Play(SoundType::PoopEnd);
  if (name == "sound_xanuoc") return audio.Play(SoundType::ToiletFlush);
  if (name == "popup/turnon_popup_eatfull") return audio.Play(SoundType::Blow);
  if (name != "fire") return;
  audio.Play(SoundType::Spicy);
  if (engine::Object* fx = fxChilli.Get()) fx->SetActive(true);
  TweenExtensions::Float(2.0f, [] { AudioManager::Current().StopSound(); });
}

}  // namespace Home
