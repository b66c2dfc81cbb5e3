#pragma once
// The currency bar of a scene: both balances, the points flying coins and gems land on, and
// the bank button. It redraws whenever the game state announces a change of balance.
#include "core/food.h"
#include "core/wallet.h"
#include "framework/callback.h"
#include "framework/singleton.h"
#include "platform/base/math.h"
#include "platform/scene/ref.h"
#include "shared/coin_counter.h"

namespace engine {
class Text;
class Object;
}  // namespace engine

class Money : public Singleton<Money> {
 public:
  // The icons' flight (CoinCounter::EffectFlight() is the reward effects' one); without one
  // the reward shows at once.
  using Flight = CoinCounter::Flight;

  // Editor fields.
  engine::Ref<engine::Text> coinText;
  engine::Ref<engine::Text> gemText;
  engine::Ref<engine::Object> coinTarget;
  engine::Ref<engine::Object> gemTarget;

  // Opens the bank panel with the bar's open and close actions; the panel controller fills it.
  Callback<Callback<>, Callback<>> openBankPanel;

  void Fields(engine::FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  // A negative value shows the saved balance instead.
  void ShowCoin(int coin);
  void ShowGem(int gem);
  engine::Vec2 CoinPosition() const;
  engine::Vec2 GemPosition() const;
  void SetEventMoney(Callback<> openBank, Callback<> closeBank);
  // The actions SetEventMoney stored, so a panel that lends the bar its own can give them back.
  const Callback<>& OpenBankAction() const { return _openBank; }
  const Callback<>& CloseBankAction() const { return _closeBank; }
  void ButtonBank();

  // Pays a reward: saves balance + amount at once, so leaving mid-animation loses nothing but
  // the animation, then counts the bar up from the old balance as the icons land.
  static void PayOut(LockedType type, int amount, engine::Vec2 origin, int icons, const Flight& flight);
  // The same through the run-wide reward effects.
  static void PayOut(LockedType type, int amount, engine::Vec2 origin, int icons);
  // Counts an amount already in the balance up on the bar: the label drops back by `amount`
  // and climbs as the icons land, ending on the balance. `complete` runs after the last icon,
  // or at once when there is no bar or no flight.
  static void CountUp(LockedType type, int amount, engine::Vec2 origin, int icons, const Flight& flight,
                      Callback<> complete = nullptr);
  // Call before paying an amount that a later CountUp shows: until then the bar leaves it out.
  static void Hold(LockedType type, int amount);

 private:
  CoinCounter& Counter(LockedType type) { return type == LockedType::Gem ? _gems : _coins; }
  void Show(LockedType type, int value);
  void ListenToBalances();

  CoinCounter _coins{coinText, LockedType::Coin};
  CoinCounter _gems{gemText, LockedType::Gem};
  Callback<> _openBank;
  Callback<> _closeBank;
  Wallet::ChangedEvent::Subscription _balances;
  bool _started = false;
};
