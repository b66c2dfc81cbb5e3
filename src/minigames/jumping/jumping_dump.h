#pragma once
#include "platform/base/json.h"

namespace Jumping {

// The driver's `jumping`: the run's state, score, best, clock, coins and the side of the next
// step; null outside the game.
engine::Json DumpJumping();

}  // namespace Jumping
