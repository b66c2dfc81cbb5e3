/*
 * Forwards static calls to the wallet of the current game state, which is looked up anew on each
 * call so that no reference is kept here.
 */
#include "core/currency.h"

#include "core/game_state.h"

namespace {
Wallet& Purse() { return GameState::Current().Wallet(); }
}  // namespace

int Currency::Balance(LockedType type) { return Purse().Balance(type); }
void Currency::Add(LockedType type, int amount) { Purse().Add(type, amount); }
bool Currency::TryCharge(LockedType type, int price) { return Purse().TryCharge(type, price); }
Wallet::ChangedEvent& Currency::Changed() { return Purse().Changed(); }
