#include "shared/money.h"

#include <memory>
#include <string>

#include "core/currency.h"
#include "core/game_manager.h"
#include "core/game_state.h"
#include "framework/effects/collection_effect_manger.h"
#include "platform/scene/fields.h"
#include "platform/scene/ui/text.h"

void Money::Fields(engine::FieldVisitor& v) {
  v.Field("coinText", coinText);
  v.Field("gemText", gemText);
  v.Field("coinTarget", coinTarget);
  v.Field("gemTarget", gemTarget);
}

void Money::ListenToBalances() {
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

void Money::OnDisable() { _balances.Reset(); }

void Money::Start() {
  _started = true;
  ShowCoin(-1);
  ShowGem(-1);
}

void Money::Show(LockedType type, int value) {
  if (type == LockedType::Gem) ShowGem(value);
  else ShowCoin(value);
}

void Money::ShowCoin(int coin) {
  if (!coinText) return;
  coinText->text = std::to_string(coin < 0 ? GameState::Current().Wallet().Balance(LockedType::Coin) : coin);
}

void Money::ShowGem(int gem) {
  if (!gemText) return;
  gemText->text = std::to_string(gem < 0 ? GameState::Current().Wallet().Balance(LockedType::Gem) : gem);
}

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
  if (GameManager::IsAction) return;
  if (GameManager::InTutorial()) return;
  Invoke(openBankPanel, _openBank, _closeBank);
}

void Money::PayOut(LockedType type, int amount, engine::Vec2 origin, int icons, const Flight& flight) {
  Currency::Add(type, amount);
  CountUp(type, amount, origin, icons, flight);
}

void Money::CountUp(LockedType type, int amount, engine::Vec2 origin, int icons, const Flight& flight,
                    Callback<> complete) {
  int balance = Currency::Balance(type);
  Money* bar = Money::Instance;
  if (!bar || !flight || icons <= 0) {  // the bar already shows the balance
    Invoke(complete);
    return;
  }
  // The label holds the old balance until the icons bring the reward in.
  bar->Show(type, balance - amount);
  engine::Vec2 target = type == LockedType::Gem ? bar->GemPosition() : bar->CoinPosition();
  auto shown = std::make_shared<int>(balance - amount);
  int perIcon = amount / icons;
  // Only the bar the icons fly to counts up: the bar of a scene loaded meanwhile already
  // shows the saved balance, and an old count landing on it would show less.
  engine::Ref<Money> counting(*bar);
  flight(type, origin, target, icons,
         engine::WhileAlive(counting, [type, shown, perIcon](Money& m) {
           *shown += perIcon;
           m.Show(type, *shown);
         }),
         [counting, type, shown, balance, complete = std::move(complete)] {
           // The count ends on the new balance even when the reward does not split evenly.
           *shown = balance;
           if (Money* m = counting.Get()) m->Show(type, *shown);
           Invoke(complete);
         });
}

Money::Flight Money::EffectFlight() {
  if (!CollectionEffectManger::Instance) return {};
  return [](LockedType kind, engine::Vec2 origin, engine::Vec2 target, int count, Callback<> step,
            Callback<> complete) {
    // Looked up again: the flight may be started after the effects have gone.
    CollectionEffectManger* effects = CollectionEffectManger::Instance;
    if (!effects) {
      for (int i = 0; i < count; ++i) Invoke(step);
      Invoke(complete);
      return;
    }
    // The icons grow by a tenth in flight everywhere in the game.
    constexpr float kGrow = 0.1f;
    if (kind == LockedType::Gem)
      effects->PlayEffectGem(origin, target, std::move(step), std::move(complete), count, kGrow);
    else
      effects->PlayEffectGold(origin, target, std::move(step), std::move(complete), count, kGrow);
  };
}

void Money::PayOut(LockedType type, int amount, engine::Vec2 origin, int icons) {
  PayOut(type, amount, origin, icons, EffectFlight());
}
