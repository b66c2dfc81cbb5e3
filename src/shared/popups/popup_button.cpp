/*
 * Turns a press on the button beside it into a call on the popup above it. Awake listens to the
 * button's click, and Press looks the popup up anew each time, so nothing about the popup is
 * stored.
 */
#include "shared/popups/popup_button.h"

#include "framework/widgets/button_scale_animation.h"
#include "platform/base/log.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "shared/popups/out_of_money_popup.h"

void PopupButton::Fields(engine::FieldVisitor& v) { v.Field("action", action, {"Close", "GoToBank", "WatchAds"}); }

void PopupButton::Awake() {
  ButtonScaleAnimation* button = GetComponent<ButtonScaleAnimation>();
  if (!button) {
    engine::Log::Warning("PopupButton " + gameObject().Path() + " has no ButtonScaleAnimation to press it");
    return;
  }
  _click = button->OnClick().Listen(engine::WhileAlive(engine::Ref<PopupButton>(this), [](PopupButton& b) { b.Press(); }));
}

void PopupButton::Press() const {
  PopupVirtual* popup = gameObject().GetComponentInParent<PopupVirtual>();
  if (!popup) {
    engine::Log::Warning("PopupButton " + gameObject().Path() + " is in no popup");
    return;
  }
  // Null for another kind of popup, where the two money actions then do nothing; Close works on
  // every kind.
  auto* outOfMoney = dynamic_cast<OutOfMoneyPopup*>(popup);
  switch (action) {
    case Action::Close: popup->ButtonClose(); return;
    case Action::GoToBank:
      if (outOfMoney) outOfMoney->ButtonGoToBank();
      return;
    case Action::WatchAds:
      if (outOfMoney) outOfMoney->ButtonWatchAds();
      return;
  }
}
