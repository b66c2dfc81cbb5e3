/*
 * Keeps the brush effect on while the brush head touches the zone and for kGrace after it leaves.
 * Enter and Exit count the contacts in triggerDiff, Stay cancels a pending switch-off, and the
 * delayed call turns the effect off if no contact remains. isOn records the last state sent, so
 * Stay need not repeat it at every step.
 */
#include "hospital/brush_zone.h"

#include "hospital/dentist_room.h"
#include "hospital/dirty_teeth.h"
#include "platform/scene/object.h"
#include "platform/scene/physics/collider2d.h"
#include "platform/tween/tween_manager.h"

namespace Hospital {

DentistRoom* BrushZone::Room() const { return gameObject().GetComponentInParent<DentistRoom>(); }

void BrushZone::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.gameObject().tag != DirtyTeeth::kBrushHead) return;
  ++triggerDiff;
  if (DentistRoom* room = Room()) room->UseBrushParticle(true);
  isOn = true;
}

void BrushZone::OnTriggerStay2D(engine::Collider2D& other) {
  if (other.gameObject().tag != DirtyTeeth::kBrushHead) return;
  _doDelay.Kill();
  if (isOn) return;
  if (DentistRoom* room = Room()) room->UseBrushParticle(true);
  isOn = true;
}

void BrushZone::OnTriggerExit2D(engine::Collider2D& other) {
  if (other.gameObject().tag != DirtyTeeth::kBrushHead) return;
  --triggerDiff;
  _doDelay.Kill();
  engine::Ref<BrushZone> self(this);
  // Out for a moment while scrubbing the edge: the foam and the sound carry on.
  _doDelay = engine::TweenManager::Current()
                 .DelayedCall(kGrace,
                              [self] {
                                BrushZone* z = self.Get();
                                // With two tagged colliders inside, one leaving takes the count
                                // from 2 to 1, and the effect stays on.
                                if (!z || z->triggerDiff > 0) return;
                                z->isOn = false;
                                if (DentistRoom* room = z->Room()) room->UseBrushParticle(false);
                              })
                 .SetTarget(&gameObject());
}

void BrushZone::OnDisable() {
  _doDelay.Kill();
  // A contact left in the count would keep it above 0 after the zone is enabled again, and the
  // effect would then not switch off.
  triggerDiff = 0;
  isOn = false;
}

}  // namespace Hospital
