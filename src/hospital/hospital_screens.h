#pragma once
// The screens the hospital hands over to the popup controller: the gem out-of-money popup of a
// tooth the player cannot pay for, which leads to the bank. In a scene without a popup controller
// the press is refused with a log line and nothing changes.
#include "framework/callback.h"

namespace Hospital {

// Opens the gem out-of-money popup; `bankClosed` runs when the player comes back from the bank.
// True when it opened.
bool OpenGemShortage(Callback<> open, Callback<> close, Callback<> bankOpen, Callback<> bankClosed);

}  // namespace Hospital
