#pragma once
// The answer of the cat's dirt-mark lookup: which mark point lies under a scrubbing point.
#include "platform/base/math.h"

struct DirtMark {
  int id = 0;           // 1..10, or 0 when no mark point is near enough
  engine::Vec2 point;   // world position of that mark point; (0, 0) for none
};
