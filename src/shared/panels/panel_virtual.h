#pragma once
// Base of the town's full-screen panels (food shop, wardrobe, bank, mini-game menu): a panel
// remembers what to run when it closes, and closing runs that before the panel hides.
#include "framework/callback.h"
#include "platform/base/json.h"
#include "platform/scene/component.h"

class PanelVirtual : public engine::Component {
 public:
  Callback<> Close;

  // Stores `close` and shows the panel.
  virtual void Open(Callback<> close);
  // Runs Close, then hides the panel. Bound to the panel's close button.
  virtual void ButtonClose();

  bool IsOpen() const;
  // What the driver's dump shows of this panel besides its name (a page, a tab...).
  virtual void DumpState(engine::Json& /*out*/) const {}
};
