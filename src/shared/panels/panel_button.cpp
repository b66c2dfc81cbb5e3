/*
 * Connects a button in a panel's template to an operation of the panel that contains it. Awake
 * subscribes to the click of the ButtonScaleAnimation on the same object, and Press finds the
 * panel and calls the method that action selects.
 */
#include "shared/panels/panel_button.h"

#include "framework/widgets/button_scale_animation.h"
#include "platform/base/log.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "shared/panels/bank.h"
#include "shared/panels/mini_games.h"

void PanelButton::Fields(engine::FieldVisitor& v) {
  v.Field("action", action, {"Close", "FreeCoinWithAds", "FreeCoinWithGem", "Play", "PlaySpecial"});
  v.Field("id", id);
}

void PanelButton::Awake() {
  ButtonScaleAnimation* button = GetComponent<ButtonScaleAnimation>();
  if (!button) {
    engine::Log::Warning("PanelButton " + gameObject().Path() + " has no ButtonScaleAnimation to press it");
    return;
  }
  _click = button->OnClick().Listen(engine::WhileAlive(engine::Ref<PanelButton>(this), [](PanelButton& b) { b.Press(); }));
}

void PanelButton::Press() const {
  // Looked up at each press by walking the parents, so the template needs no link from button to
  // panel.
  PanelVirtual* panel = gameObject().GetComponentInParent<PanelVirtual>();
  if (!panel) {
    engine::Log::Warning("PanelButton " + gameObject().Path() + " is in no panel");
    return;
  }
  // Each cast gives null when the panel is of another class. A bank or game action placed in the
  // wrong panel then does nothing, while Close works in all of them.
  auto* bank = dynamic_cast<Bank*>(panel);
  auto* menu = dynamic_cast<MiniGames*>(panel);
  switch (action) {
    case Action::Close: panel->ButtonClose(); return;
    case Action::FreeCoinWithAds:
      if (bank) bank->ButtonFreeCoinWithAds();
      return;
    case Action::FreeCoinWithGem:
      if (bank) bank->ButtonFreeCoinWithGem();
      return;
    case Action::Play:
      // The id is passed on unchecked, since MiniGames tests its range.
      if (menu) menu->ButtonPlay(id);
      return;
    case Action::PlaySpecial:
      if (menu) menu->ButtonPlaySpecial(id);
      return;
  }
}
