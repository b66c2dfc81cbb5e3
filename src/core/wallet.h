#pragma once
// Coins and gems: plain saved balances, with an event that tells whoever shows them (the
// currency bar of the scene) of every change. Charging checks before it takes anything.
#include <functional>

#include "core/food.h"
#include "core/saved_values.h"
#include "framework/event.h"

class Wallet {
 public:
  static constexpr int kDefaultCoin = 450;
  static constexpr int kDefaultGem = 0;
  static constexpr int kTestBalance = 999999;

  // (which balance, its new value), after it is saved.
  using ChangedEvent = Event<LockedType, int>;

  explicit Wallet(SavedValues& prefs) : _prefs(prefs) {}

  // The saved balance of coins or gems, never below 0.
  int Balance(LockedType type);
  // Saves a balance (never below 0) and announces it.
  void Set(LockedType type, int value);
  // Adds to a balance, saturating at 0 and at the largest int instead of overflowing.
  void Add(LockedType type, int amount);
  // Takes `price` when the balance covers it; false, with nothing charged, when it does not.
  bool TryCharge(LockedType type, int price);
  // A purchase: charges `price` and, when it was paid, runs `deliver` (the stock or wardrobe
  // change bought, which saves through the same store), all in one commit, so a kill never
  // keeps the payment without the goods. False, with nothing charged or delivered, when the
  // balance does not cover the price.
  bool Buy(LockedType currency, int price, const std::function<void()>& deliver);
  // Pays `price` of one currency for `amount` of another (the bank's exchange), in one commit.
  bool Exchange(LockedType from, int price, LockedType to, int amount);

  ChangedEvent& Changed() { return _changed; }

  static const char* Key(LockedType type);

 private:
  SavedValues& _prefs;
  ChangedEvent _changed;
};
