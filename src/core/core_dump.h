#pragma once
// The game state as the headless driver prints it.
#include "platform/base/json.h"

// {"needs", "reduce", "chores", "coin", "gem", "level", "exp", "tutorial", "hub", "flags",
//  "food", "fashion"}; an empty object while no GameManager runs.
engine::Json DumpCoreState();
