#pragma once
// A press on a thing the dentist's room lets the player take up: a tool of the tray (its
// ToolState number) or a tooth of the new-tooth row (its id). The room switches it on and off;
// while off, presses go nowhere.
#include <cstdint>

#include "platform/scene/component.h"
#include "platform/scene/input/pointer_event.h"

namespace Hospital {

class DentistTouch : public engine::Component, public engine::IPointerDownHandler {
 public:
  std::int32_t tool = 0;   // a ToolState number; 7 (New_Teeth) for a tooth of the row
  std::int32_t teeth = 0;  // the tooth's id, 1 to 9, for a tooth
  bool on = true;

  void Fields(engine::FieldVisitor& v) override;
  void OnPointerDown(const engine::PointerEventData& e) override;
};

}  // namespace Hospital
