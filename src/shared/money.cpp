/*
 * Keeps two balance counters in step with the wallet and counts rewards up on them. While enabled,
 * the bar listens for wallet changes and passes each to the counter of its currency. The static
 * calls find the bar through Money::Instance and work on the same counters. The wallet holds the
 * real sums; the counters only decide what the labels show.
 */
#include "shared/money.h"

#include "core/game_manager.h"
#include "core/game_state.h"
#include "core/tutorial_script.h"
#include "platform/scene/fields.h"
#include "platform/scene/ui/text.h"

void Money::Fields(engine::FieldVisitor& v) {
  v.Field("coinText", coinText);
  v.Field("gemText", gemText);
  v.Field("coinTarget", coinTarget);
  v.Field("gemTarget", gemTarget);
}

void Money::ListenToBalances() {
  // A subscription still active is kept, so a repeated call does not add or replace one.
  if (_balances.Active()) return;
  _balances = GameState::Current().Wallet().Changed().Listen(
      [this](LockedType type, int balance) { Show(type, balance); });
}

void Money::OnEnable() {
  ListenToBalances();
  // Shown again after a while hidden: what changed meanwhile was not heard.
  if (!_started) return;
  ShowCoin(-1);
  ShowGem(-1);
}

// Ends the listening, whose callback captures a raw this; OnEnable subscribes again and rereads
// the balances.
void Money::OnDisable() { _balances.Reset(); }

void Money::Start() {
  // From here on OnEnable redraws by itself; before the first Start, which draws anyway, it only
  // subscribes.
  _started = true;
  ShowCoin(-1);
  ShowGem(-1);
}

void Money::Show(LockedType type, int value) { Counter(type).Show(value); }

void Money::ShowCoin(int coin) { _coins.Show(coin); }

void Money::ShowGem(int gem) { _gems.Show(gem); }

engine::Vec2 Money::CoinPosition() const {
  return coinTarget ? coinTarget->transform().Position().xy() : transform().Position().xy();
}

engine::Vec2 Money::GemPosition() const {
  return gemTarget ? gemTarget->transform().Position().xy() : transform().Position().xy();
}

void Money::SetEventMoney(Callback<> openBank, Callback<> closeBank) {
  _openBank = std::move(openBank);
  _closeBank = std::move(closeBank);
}

void Money::ButtonBank() {
  if (GameManager::IsAction || !GameManager::Guide().Allows(tutorial_action::Bank)) return;
  // The stored pair is read at each press, so actions swapped through SetEventMoney take effect
  // from the next one.
  Invoke(openBankPanel, _openBank, _closeBank);
}

void Money::PayOut(LockedType type, int amount, engine::Vec2 origin, int icons, const Flight& flight) {
  // The sum must be in the wallet before CountUp, which reads the balance as already including it:
  // 200 plus a reward of 50 is saved as 250, and the label then climbs from 200 to 250.
  GameState::Current().Wallet().Add(type, amount);
  CountUp(type, amount, origin, icons, flight);
}

void Money::CountUp(LockedType type, int amount, engine::Vec2 origin, int icons, const Flight& flight,
                    Callback<> complete) {
  Money* bar = Money::Instance;
  if (!bar) {
    Invoke(complete);
    return;
  }
  // The count is this bar's own: the bar of a scene loaded meanwhile already shows the saved
  // balance, and an old count landing on it would show less.
  const engine::Ref<engine::Object>& point = type == LockedType::Gem ? bar->gemTarget : bar->coinTarget;
  const engine::Object* target = point ? point.Get() : &bar->gameObject();
  bar->Counter(type).CountUp(GameState::Current().Wallet().Balance(type), amount, origin, target, icons, flight, std::move(complete));
}

void Money::Hold(LockedType type, int amount) {
  // Without a bar nothing is recorded, so a bar that appears later shows the full balance.
  if (Money* bar = Money::Instance) bar->Counter(type).Hold(amount);
}

void Money::PayOut(LockedType type, int amount, engine::Vec2 origin, int icons) {
  PayOut(type, amount, origin, icons, CoinCounter::EffectFlight());
}
