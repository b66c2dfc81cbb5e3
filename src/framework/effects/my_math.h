#pragma once
// The two small math helpers the effects and the mini-games share.
#include <vector>

#include "platform/base/math.h"

struct MyMath {
  // An index drawn with the weights in `percents`; -1 for an empty list or one that sums to 0.
  static int Random(const std::vector<int>& percents);
  // `v` turned counter-clockwise by `degrees`.
  static engine::Vec2 RotateVector2(engine::Vec2 v, float degrees);
};
