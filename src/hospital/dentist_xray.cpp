// The x-ray: its arrival, the scan held steady over the bad tooth, and the focus ring.
#include "framework/audio/audio_manager.h"
#include "framework/object_tweens.h"
#include "hospital/dentist_room.h"
#include "hospital/patient.h"
#include "hospital/pulse.h"
#include "platform/scene/object.h"
#include "platform/scene/skeleton/skeleton_graphic.h"
#include "platform/scene/ui/image.h"

namespace Hospital {

// Brings the device in from kXrayStart to kXrayArrivedY. isAction stays true from the start of the
// move until its OnComplete; with no device the method returns before setting it, so nothing is
// left waiting on a move that never runs.
void DentistRoom::EnableXray() {
  ShowCaption();
  // The pulse must be off on arrival: ScanXRay turns it on after timeStartScan, and
  // UpdateXrayPicture works only while it is enabled.
  if (Pulse* pulse = xRayFocusScaleAnimator.Get()) pulse->SetEnabled(false);
  engine::SkeletonGraphic* device = xRay.Get();
  if (engine::SkeletonGraphic* u = u_brush.Get(); u && u->state()) u->state()->SetAnimation(0, "off", true);
  if (DentistPatientCharacter* p = character.Get()) p->SetAnimAfterCleanTeeth();
  if (!device) return;
  engine::Object& o = device->gameObject();
  o.SetActive(true);
  o.transform().SetLocalPosition(kXrayStart);
  if (device->state()) device->state()->SetAnimation(0, "rang_xray", true);
  isAction = true;
  _xrayMove = TweenLocalPosition(o, {kXrayStart.x, kXrayArrivedY, 0}, kXrayArrival, engine::Ease::OutQuad);
  _xrayMove.OnComplete(ThisGame([this] { isAction = false; }));
}

// Adds up dt while the lens lies within kXrayReach of the tooth. Moving out of reach calls
// ResetScan, so the hold has to be unbroken: two half scans do not make a whole one. The ring
// pulses from timeStartScan, and at timeEndScan the stage completes.
void DentistRoom::ScanXRay(float dt) {
  if (_curGameStage != GameStage::Xray) return;
  engine::Object* lens = viewPosition.Get();
  engine::Object* tooth = hurtTeeth.Get();
  if (!lens || !tooth) return;
  if (engine::Vec2::Distance(lens->transform().Position().xy(), tooth->transform().Position().xy()) > kXrayReach) {
    ResetScan();
    return;
  }
  timeCheckXray += dt;
  // Reached on each call within reach; isOnFocus lets only the first one start the ring's tweens.
  TurnOnFocus();
  Pulse* pulse = xRayFocusScaleAnimator.Get();
  if (timeCheckXray >= timeStartScan) {
    if (pulse) pulse->SetEnabled(true);
    isScaning = true;
  }
  if (timeCheckXray < timeEndScan) return;
  if (pulse) pulse->SetEnabled(false);
  isScaning = false;
  timeCheckXray = 0;
  AudioManager::Current().Play(SoundType::DentistStepDone);
  CompleteStage();
}

void DentistRoom::TurnOnFocus() {
  if (isOnFocus) return;
  isOnFocus = true;
  engine::Image* ring = xRayFocus.Get();
  if (!ring) return;
  _focusFade = TweenImageAlpha(*ring, 1, kFocusSeconds, engine::Ease::Linear);
  _focusScale = TweenLocalScale(ring->gameObject(), {kFocusScale, kFocusScale, 1}, kFocusSeconds, engine::Ease::OutQuad);
}

void DentistRoom::TurnOffFocus() {
  isOnFocus = false;
  // Both tweens have to end before the values below are set, or a fade still running would write
  // its own alpha and scale over them.
  _focusFade.Kill();
  _focusScale.Kill();
  engine::Image* ring = xRayFocus.Get();
  if (!ring) return;
  ring->color = {1, 1, 1, 0};
  ring->transform().SetLocalScale({kFocusOffScale, kFocusOffScale, 1});
}

void DentistRoom::ResetScan() {
  if (Pulse* pulse = xRayFocusScaleAnimator.Get()) {
    pulse->Rewind();
    pulse->SetEnabled(false);
  }
  TurnOffFocus();
  isScaning = false;
  if (engine::Object* picture = xRayCatPos.Get()) picture->transform().SetLocalScale({1, 1, 1});
  timeCheckXray = 0;
  if (engine::SkeletonGraphic* device = xRay.Get()) device->transform().SetLocalScale({1, 1, 1});
}

void DentistRoom::UpdateXrayPicture() {
  engine::SkeletonGraphic* device = xRay.Get();
  engine::Object* picture = xRayCatPos.Get();
  Pulse* pulse = xRayFocusScaleAnimator.Get();
  // An enabled pulse marks a running scan. Outside one the picture's scale is left alone, since
  // ResetScan has its own step to put it back to 1.
  if (!device || !picture || !device->gameObject().activeInHierarchy() || !pulse || !pulse->enabled()) return;
  // The picture keeps its size while the lens pulses.
  engine::Vec3 s = pulse->transform().LocalScale();
  // The inverse cancels the pulse: a scale of 1.25 gives 0.8, and 1.25 * 0.8 = 1. A scale of 0 has
  // no inverse, so 1 is used and nothing divides by zero.
  picture->transform().SetLocalScale({s.x != 0 ? 1 / s.x : 1, s.y != 0 ? 1 / s.y : 1, 1});
}

}  // namespace Hospital
