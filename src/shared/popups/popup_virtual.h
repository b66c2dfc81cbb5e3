#pragma once
// Base of the popups (settings, out of money): unlike the panels, a popup hides first and then
// runs its close action, so what the action opens is not covered by the popup going away.
#include "framework/callback.h"
#include "platform/base/json.h"
#include "platform/scene/component.h"

class PopupVirtual : public engine::Component {
 public:
  Callback<> Close;

  // Stores `close` and shows the popup.
  virtual void Open(Callback<> close);
  // Hides the popup, then runs Close. Bound to the popup's close button.
  virtual void ButtonClose();

  bool IsOpen() const;
  // What the driver's dump shows of this popup besides its name (a page, a tab...).
  virtual void DumpState(engine::Json& /*out*/) const {}
};
