/*
 * Forwards each call to the wallet of the current game state, which keeps the balances and the
 * change event; this file stores nothing itself.
 */
#include "core/currency.h"

#include "core/game_state.h"

namespace {
// Looked up again on each call, so no wallet is remembered between calls.
Wallet& Purse() { return GameState::Current().Wallet(); }
}  // namespace

int Currency::Balance(LockedType type) { return Purse().Balance(type); }
void Currency::Add(LockedType type, int amount) { Purse().Add(type, amount); }
bool Currency::TryCharge(LockedType type, int price) { return Purse().TryCharge(type, price); }
bool Currency::Buy(LockedType currency, int price, const std::function<void()>& deliver) {
  return Purse().Buy(currency, price, deliver);
}
bool Currency::Exchange(LockedType from, int price, LockedType to, int amount) {
  return Purse().Exchange(from, price, to, amount);
}
Wallet::ChangedEvent& Currency::Changed() { return Purse().Changed(); }
