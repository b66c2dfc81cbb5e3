// The zoom onto the bad tooth and back with their white flashes, and the drill's shake and
// sound while it works on the broken pieces.
#include <cmath>

#include "framework/audio/audio_manager.h"
#include "framework/loading/flash_manager.h"
#include "framework/object_tweens.h"
#include "framework/tween_extensions.h"
#include "hospital/dentist_room.h"
#include "hospital/patient.h"
#include "hospital/sprinkle.h"
#include "platform/base/random.h"
#include "platform/scene/object.h"
#include "platform/scene/skeleton/skeleton_graphic.h"
#include "platform/tween/tween_manager.h"

namespace Hospital {

// Hands `white` to the flash manager, or to a delayed call of the same length, so callers can put
// their scene changes in `white` without asking whether a flash exists.
void DentistRoom::Flash(float seconds, Callback<> white) {
  if (FlashManager* flash = FlashManager::Instance) {
    flash->Flash(seconds, std::move(white), nullptr);
    return;
  }
  // Without the flash (a scene in a test) the change still comes when the screen would be white.
  engine::TweenManager::Current().DelayedCall(seconds, std::move(white)).SetTarget(&gameObject());
}

// Waits kZoomDelay, then starts the zoom and the flash together. The flash's callback puts the
// room back to its resting place and size, clears away the x-ray and runs `then`, so the jump from
// the zoomed room to the next view happens behind the white.
void DentistRoom::ViewToTeeth(Callback<> then) {
  TweenExtensions::Float(kZoomDelay, ThisGame([this, then] {
    engine::Object* tooth = hurtTeeth.Get();
    engine::Vec2 room = transform().Position().xy();
    // Without a tooth `at` equals the room's own position, the shift comes to zero and the room
    // grows in place.
    engine::Vec2 at = tooth ? tooth->transform().Position().xy() : room;
    // Moved by the room's distance from the tooth and doubled, the room grows about the tooth.
    _zoomMove = TweenPosition(gameObject(), room + (room - at), kZoomSeconds, engine::Ease::OutQuad);
    // With the room at x 0, the tooth at x 2 and a scale of 2, the room moves to -2 and the tooth
    // lands at -2 + 2 * 2 = 2, where it was.
    _zoomScale = TweenLocalScale(gameObject(), {kZoomScale, kZoomScale, 1}, kZoomSeconds, engine::Ease::OutQuad);
    Flash(kZoomFlash, ThisGame([this, then] {
      isAction = false;
      // Killed before the reset, as a zoom tween that outlasts the flash would pull the room away
      // from _roomRest again.
      _zoomMove.Kill();
      _zoomScale.Kill();
      transform().SetAnchoredPosition(_roomRest);
      transform().SetLocalScale({1, 1, 1});
      if (ToolRest* rest = RestOf(ToolState::Xray); rest && rest->tool) {
        rest->tool->transform().SetLocalPosition(rest->origin);
        rest->tool->transform().SetLocalScale({1, 1, 1});
        rest->tool->SetActive(false);
      }
      ResetScan();
      if (then) then();
    }));
  }));
}

// The patient's animation changes after the delay and before the flash begins; isAction is
// released and `then` runs only when the flash calls back.
void DentistRoom::BackToRoom(Callback<> then) {
  TweenExtensions::Float(kZoomDelay, ThisGame([this, then] {
    if (DentistPatientCharacter* p = character.Get()) p->SetAnimAfterDrillTeeth();
    Flash(kBackFlash, ThisGame([this, then] {
      isAction = false;
      if (then) then();
    }));
  }));
}

// triggerDiff goes up with each active call and down with each inactive one. The first active call
// starts the shake and the sound; the end is put off by kDrillStopAfter and happens only if the
// count is then no longer above zero, so sliding from one piece to the next does not break the
// sound.
void DentistRoom::HandleDrillSoundAndEffect(bool active) {
  if (active) {
    ++triggerDiff;
    // A new contact during the wait only raises the count, which is enough for the pending stop to
    // find it above zero and do nothing.
    if (isPlayingSound) return;
    isPlayingSound = true;
    Shake();
    AudioManager::Current().PlayCache(SoundType::DentistDentalDrill, true);
    return;
  }
  --triggerDiff;
  // Each release restarts the wait, so at most one stop is pending.
  _drillStop.Kill();
  _drillStop = engine::TweenManager::Current()
                   .DelayedCall(kDrillStopAfter, ThisGame([this] {
                     if (triggerDiff > 0) return;
                     AudioManager::Current().StopCache();
                     StopShake();
                     isPlayingSound = false;
                   }))
                   .SetTarget(&gameObject());
}

// Runs one tween from 0 to 1 over kShakeSeconds and starts itself again from OnComplete as long as
// isPlayingSound holds.
void DentistRoom::Shake() {
  engine::Object* zoom = hurtTeethZoom.Get();
  if (!zoom) return;
  _shake.Kill();
  engine::Ref<engine::Object> ref(*zoom);
  // Each jolt is measured from this resting place and not from the last position, so the offsets
  // cannot add up and carry the picture away.
  engine::Vec3 rest = _zoomRest;
  float strength = drillShake;
  // Ten jolts a second, each a random way, smaller as the second runs out; then again.
  _shake = engine::TweenManager::Current()
               .To<float>([] { return 0.0f; },
                          [ref, rest, strength, last = std::make_shared<int>(-1)](float t) {
                            engine::Object* o = ref.Get();
                            if (!o) return;
                            // Splits t into tenths: 0.37 gives jolt 3, and the picture then holds
                            // still until t reaches 0.4. `last` starts at -1 so that jolt 0 counts
                            // as new.
                            int jolt = int(t * 10);
                            if (jolt == *last) return;
                            *last = jolt;
                            // With a strength of 10 the reach is 5 at t 0.5 and 0 at t 1, so a
                            // full run ends at rest.
                            float reach = strength * (1 - t);
                            float a = engine::Random::Range(0.0f, 6.2831853f);
                            o->transform().SetLocalPosition({rest.x + std::cos(a) * reach, rest.y + std::sin(a) * reach, rest.z});
                          },
                          1.0f, kShakeSeconds)
               .SetEase(engine::Ease::Linear)
               .SetTarget(zoom)
               .OnComplete(ThisGame([this] {
                 if (isPlayingSound) Shake();
               }));
}

void DentistRoom::StopShake() {
  _shake.Kill();
  if (engine::Object* zoom = hurtTeethZoom.Get()) zoom->transform().SetLocalPosition(_zoomRest);
}

// Ends the shake without the delay of HandleDrillSoundAndEffect. The pending stop is killed and
// the count zeroed, so nothing from the old contacts acts on the next drilling.
void DentistRoom::StopDrillEffect() {
  _drillStop.Kill();
  StopShake();
  isPlayingSound = false;
  triggerDiff = 0;
}

// Counts finished pieces and acts on the fourth alone; an earlier or later call only raises the
// count. The closing steps wait kDrillDoneAfter so the finished picture can be seen first.
void DentistRoom::CompleteDrillTeeth() {
  ++teethComplete;
  if (teethComplete != 4) return;
  _current[std::size_t(ToolState::Drill)] = kDrillMax;
  if (engine::Object* finish = hurtTeethZoom ? hurtTeethZoom->Child(3) : nullptr) finish->SetActive(true);
  _drillDone = engine::TweenManager::Current()
                   .DelayedCall(kDrillDoneAfter, ThisGame([this] {
                     AudioManager::Current().Play(SoundType::DentistStepDone);
                     SetZoomChild(2);
                     // With a tool still in hand when the delay ends, the sound and the picture
                     // change have happened but neither completion call is made here.
                     if (_curToolState != ToolState::None) return;
                     CompleteTool(ToolState::Drill);
                     CompleteStage();
                   }))
                   .SetTarget(&gameObject());
}

}  // namespace Hospital
