#pragma once
// Coins and gems: plain saved balances. Charging checks before it takes anything; paying out
// saves the whole reward at once and only then animates it, so leaving mid-animation loses
// nothing but the animation.
#include <functional>

#include "core/food.h"
#include "framework/callback.h"
#include "platform/base/math.h"

class Currency {
 public:
  // Flies `count` icons of `kind` from `origin` to `target`, calling `step` as each lands and
  // `complete` after the last. The reward-effect manager provides it; without one the reward
  // shows at once.
  using Flight = std::function<void(LockedType kind, engine::Vec2 origin, engine::Vec2 target, int count,
                                    Callback<> step, Callback<> complete)>;

  // The saved balance of coins or gems.
  static int Balance(LockedType type);
  // Adds to a balance and saves it, saturating instead of overflowing.
  static void Add(LockedType type, int amount);
  // Takes `price` coins or gems when the balance covers it and redraws the bar; false, with
  // nothing charged, when it does not (the caller then offers the out-of-money popup).
  static bool TryCharge(LockedType type, int price);
  // Saves balance + amount at once, then counts the bar up from the old balance as the icons land.
  static void PayOut(LockedType type, int amount, engine::Vec2 origin, int icons, const Flight& flight);
};
