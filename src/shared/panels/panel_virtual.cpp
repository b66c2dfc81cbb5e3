#include "shared/panels/panel_virtual.h"

#include "platform/scene/object.h"

void PanelVirtual::Open(Callback<> close) {
  Close = std::move(close);
  gameObject().SetActive(true);
}

void PanelVirtual::ButtonClose() {
  // The close action may open another panel or store a new action: run a copy.
  Callback<> close = Close;
  Invoke(close);
  gameObject().SetActive(false);
}

bool PanelVirtual::IsOpen() const { return gameObject().activeSelf(); }
