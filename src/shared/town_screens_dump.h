#pragma once
// What the driver's dump shows of the scene's town panels and popups: `panel` (null, or the
// name of the panel on top with what it shows) and `popup` (null, or the open popup's name and
// what it shows).
#include "platform/base/json.h"

engine::Json DumpPanel();
engine::Json DumpPopup();
