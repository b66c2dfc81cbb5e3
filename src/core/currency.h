#pragma once
// Coins and gems, a thin door to the wallet of the running game state (see GameState::Current,
// the one door the scenes use). Every change is announced through the wallet's event, which the
// scene's currency bar listens to; paying out with flying coins is the bar's.
#include "core/food.h"
#include "core/wallet.h"

class Currency {
 public:
  // The saved balance of coins or gems.
  static int Balance(LockedType type);
  // Adds to a balance and saves it, saturating instead of overflowing.
  static void Add(LockedType type, int amount);
  // Takes `price` coins or gems when the balance covers it; false, with nothing charged, when
  // it does not (the caller then offers the out-of-money popup).
  static bool TryCharge(LockedType type, int price);
  // Charges `price` and runs `deliver` in one commit (see Wallet::Buy): the shops' purchases.
  static bool Buy(LockedType currency, int price, const std::function<void()>& deliver);
  // The bank's exchange, in one commit (see Wallet::Exchange).
  static bool Exchange(LockedType from, int price, LockedType to, int amount);
  // The event the bar listens to: (which balance, its new value).
  static Wallet::ChangedEvent& Changed();
};
