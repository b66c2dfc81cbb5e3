/*
 * Turns a press on a switched-on tray tool or tooth into a call on the DentistRoom found among its
 * parents; the tool number decides whether the tooth's id or the tool is passed.
 */
#include "hospital/dentist_touch.h"

#include "hospital/dentist_room.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"

namespace Hospital {

void DentistTouch::Fields(engine::FieldVisitor& v) {
  v.Field("tool", tool);
  v.Field("teeth", teeth);
  v.Field("on", on);
}

void DentistTouch::OnPointerDown(const engine::PointerEventData&) {
  if (!on) return;
  DentistRoom* room = gameObject().GetComponentInParent<DentistRoom>();
  if (!room) return;
  if (tool == int(DentistRoom::ToolState::New_Teeth)) room->OnClickTeeth(teeth);
  else room->UseDentistTool(tool);
}

}  // namespace Hospital
