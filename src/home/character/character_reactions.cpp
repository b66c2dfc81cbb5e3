// The cat's short reactions and the sounds tied to its animations' events.
#include "framework/tween_extensions.h"
#include "home/character/cat_links.h"
#include "home/character/character.h"
#include "platform/scene/object.h"
#include "platform/tween/tween_manager.h"

namespace Home {

using namespace cat_links;

// Plays once rather than looping, so the end callback is what brings the default animation back.
void Character::Giggle() {
  Sound(SoundType::Giggle);
  Play("giggle", false, [this] { ResetDefaultAnim(); });
}

void Character::Relax() { Play("relax", false, [this] { ResetDefaultAnim(); }); }

// The open mouth loops and has no end callback, so it lasts until a call with false restores the
// default animation.
void Character::Mouth(bool open) {
  if (open) Play("idle_bath", true);
  else ResetDefaultAnim();
}

// The face is chosen once, when tasting begins: a Feeling of exactly 0.5 already counts as happy.
// The loop then runs until a call with false.
void Character::Taste(bool active) {
  if (!active) return ResetDefaultAnim();
  Play(Need(StateType::Feeling) >= 0.5f ? "open_mouth_happy" : "open_mouth_sad", true);
}

// Sound and animation both loop, so waking has to stop each of them: StopCache ends the sound,
// ResetDefaultAnim the animation.
void Character::Sleeping(bool isSleeping) {
  if (isSleeping) {
    PlayCache(SoundType::Sleep, true);
    Play("sleep", true);
    return;
  }
  StopCache();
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

// The names must match the events in the animation data exactly; an unknown one is ignored. Only
// "fire" goes on past the sound, switching the flames on and stopping the sound two seconds later.
void Character::OnAnimationEvent(std::string_view name) {
  if (name == "pooping_hamom") return Sound(SoundType::PoopMouth);
  if (name == "pooping_nhammat") return Sound(SoundType::PoopEnd);
  if (name == "sound_xanuoc") return Sound(SoundType::ToiletFlush);
  if (name == "popup/turnon_popup_eatfull") return Sound(SoundType::Blow);
  if (name != "fire") return;
  Sound(SoundType::Spicy);
  if (engine::Object* fx = fxChilli.Get()) fx->SetActive(true);
  TweenExtensions::Float(2.0f, [] { StopSound(); });
}

}  // namespace Home
