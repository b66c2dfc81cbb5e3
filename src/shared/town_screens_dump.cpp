/*
 * Reports the top panel and the open popup as JSON, or null where the controller is missing or
 * nothing is open.
 */
#include "shared/town_screens_dump.h"

#include "shared/panels/panel_controller.h"
#include "shared/popups/popup_controller.h"

engine::Json DumpPanel() {
  const PanelController* panels = PanelController::Instance;
  const PanelVirtual* top = panels ? panels->TopPanel() : nullptr;
  if (!top) return nullptr;
  engine::Json out = {{"name", PanelController::Name(panels->TopKind())}};
  // Adds the panel's own keys beside the name; the base version adds none.
  top->DumpState(out);
  return out;
}

engine::Json DumpPopup() {
  const PopupController* popups = PopupController::Instance;
  const PopupVirtual* open = popups ? popups->OpenPopup() : nullptr;
  if (!open) return nullptr;
  engine::Json out = {{"name", popups->OpenPopupName()}};
  open->DumpState(out);
  return out;
}
