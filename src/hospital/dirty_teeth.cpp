/*
 * While a brush head stays in the spot's trigger, each physics step adds to stayTime and the
 * running total goes to the parent DentistRoom with the spot's id.
 */
#include "hospital/dirty_teeth.h"

#include "hospital/dentist_room.h"
#include "platform/engine/time.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/physics/collider2d.h"

namespace Hospital {

void DirtyTeeth::Fields(engine::FieldVisitor& v) {
  v.Field("id", id);
  v.Field("maxTime", maxTime);
}

DentistRoom* DirtyTeeth::Room() const { return gameObject().GetComponentInParent<DentistRoom>(); }

void DirtyTeeth::OnTriggerStay2D(engine::Collider2D& other) {
  const std::string& tag = other.gameObject().tag;
  DentistRoom* room = Room();
  if (!room) return;
  // The manual brush cleans only while it scrubs; the U-brush cleans held still.
  bool scrubbing = tag == kBrushHead && room->PointerMoved();
  if (!scrubbing && tag != kUBrushHead) return;
  // The limit is tested before the step is added, so the last report may pass it: with steps of
  // 0.02, 0.24 still goes on to 0.26.
  if (stayTime >= maxTime) return;
  stayTime += engine::Time::fixedDeltaTime();
  room->BrushTeeth(id, stayTime);
}

}  // namespace Hospital
