/*
 * Answers a tap on a room object with a sound and a short tween that swings out and back. Awake
 * records the resting scale and rotation; Tap builds each motion from them and Rest writes them
 * back, so Awake has to run before the first tap.
 */
#include "shared/decoration.h"

#include "core/game_manager.h"
#include "core/tutorial_script.h"
#include "framework/effects/ui_sound.h"
#include "framework/object_tweens.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"

void Decoration::Fields(engine::FieldVisitor& v) {
  v.Field("motion", motion, {"Squash", "Wiggle"});
  v.Field("sound", sound);
}

void Decoration::Awake() {
  _scale = transform().LocalScale();
  _rotation = transform().LocalRotation();
  if (auto parsed = ParseSoundType(sound)) _sound = *parsed;
  else engine::Log::Warning("Decoration " + gameObject().name + ": no sound named '" + sound + "'; it boings");
}

void Decoration::OnDisable() {
  // Hidden mid-squash (a room switch): it must come back at rest.
  if (_tween.IsActive()) Rest();
}

void Decoration::OnPointerDown(const engine::PointerEventData&) { Tap(); }

bool Decoration::Tap() {
  // Both checks come before Rest, so a refused tap leaves a running motion alone.
  if (GameManager::IsAction || !GameManager::Guide().Allows(tutorial_action::Decoration)) return false;
  // A quick second tap starts again from rest instead of from halfway.
  Rest();
  PlayUiSound(_sound);
  if (motion == Motion::Wiggle) {
    // Four legs of 0.12 s: out by 6 degrees, back, out and back again, ending at the resting
    // rotation after 0.48 s. An odd number of legs would leave it tilted.
    _tween = TweenLocalRotation(gameObject(), _rotation + kWiggle, kSeconds, engine::Ease::InOutSine)
                 .SetLoops(4, engine::LoopType::Yoyo);
    return true;
  }
  // A resting scale of 1 goes to 1.12 wide and 0.88 high; the two legs take 0.24 s.
  engine::Vec3 squashed{_scale.x * (1 + kSquash), _scale.y * (1 - kSquash), _scale.z};
  _tween = TweenLocalScale(gameObject(), squashed, kSeconds, engine::Ease::OutSine).SetLoops(2, engine::LoopType::Yoyo);
  return true;
}

void Decoration::Rest() {
  // The tween goes first, or its next update could overwrite the restored values.
  _tween.Kill();
  transform().SetLocalScale(_scale);
  transform().SetLocalRotation(_rotation);
}
