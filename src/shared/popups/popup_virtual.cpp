/*
 * Shows and hides a popup by its object's active flag, which is also its open state.
 */
#include "shared/popups/popup_virtual.h"

#include "platform/scene/object.h"

void PopupVirtual::Open(Callback<> close) {
  Close = std::move(close);
  gameObject().SetActive(true);
}

void PopupVirtual::ButtonClose() {
  gameObject().SetActive(false);
  // A copy, since the action may reopen this popup and replace Close while it runs.
  Callback<> close = Close;
  Invoke(close);
}

bool PopupVirtual::IsOpen() const { return gameObject().activeSelf(); }
