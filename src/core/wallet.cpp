/*
 * Keeps the balances in the saved store and passes every change through Set, which saves first and
 * then raises the event, so a listener that reads the balance sees the new value. Exchange is a
 * Buy whose delivery is an Add.
 */
#include "core/wallet.h"

#include <cassert>
#include <climits>

#include "core/root_manager.h"
#include "platform/base/log.h"

const char* Wallet::Key(LockedType type) {
  assert(type != LockedType::Ads && "a reward video is not a balance");
  return type == LockedType::Gem ? "Gem" : "Coin";
}

int Wallet::Balance(LockedType type) {
  int fallback = RootManager::TestCoin() ? kTestBalance : (type == LockedType::Gem ? kDefaultGem : kDefaultCoin);
  return _prefs.NotBelowZero(Key(type), _prefs.GetInt(Key(type), fallback));
}

void Wallet::Set(LockedType type, int value) {
  if (value < 0) {
    engine::Log::Warning(std::string("A balance never goes below 0: ") + Key(type) + " " + std::to_string(value) + " is saved as 0");
    value = 0;
  }
  _prefs.SetInt(Key(type), value);
  _changed.Raise(type, value);
}

void Wallet::Add(LockedType type, int amount) {
  // Summed in a wider type: INT_MAX + 1 is held exactly and then clamped, while 450 - 500 gives
  // -50 and becomes 0.
  long long sum = (long long)Balance(type) + amount;
  Set(type, sum > INT_MAX ? INT_MAX : (sum < 0 ? 0 : int(sum)));
}

bool Wallet::TryCharge(LockedType type, int price) {
  // A negative price would pass the balance check and pay out: 450 - (-10) is 460.
  if (price < 0) {
    engine::Log::Warning("Refused a negative price of " + std::to_string(price));
    return false;
  }
  int balance = Balance(type);
  if (balance < price) return false;
  Set(type, balance - price);
  return true;
}

bool Wallet::Buy(LockedType currency, int price, const std::function<void()>& deliver) {
  // Must stay a named local, so that it spans both the charge and the delivery.
  const auto purchase = _prefs.Transaction();
  if (!TryCharge(currency, price)) return false;
  if (deliver) deliver();
  return true;
}

bool Wallet::Exchange(LockedType from, int price, LockedType to, int amount) {
  return Buy(from, price, [&] { Add(to, amount); });
}
