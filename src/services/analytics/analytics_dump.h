#pragma once
// The analytics manager's state for the driver's dump: whether the service runs, how the
// remote fetch went and the remote values the game uses; null when no manager exists.
#include "platform/base/json.h"

engine::Json DumpAnalytics();
