/*
 * Gives coins for a watched video or for gems. Both ways change the wallet first and only then
 * start the flight, so a missing money bar costs the player nothing but the show. The colour of
 * the gem price is worked out on opening and again after an exchange.
 */
#include "shared/panels/bank.h"

#include "core/game_state.h"
#include "framework/services_door.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/ui/text.h"
#include "shared/money.h"

void Bank::Fields(engine::FieldVisitor& v) {
  v.Field("freeCoinText", freeCoinText);
  v.Field("gemCoinText", gemCoinText);
  v.Field("freeCoinRect", freeCoinRect);
  v.Field("gemCoinRect", gemCoinRect);
}

void Bank::Open(Callback<> close) {
  PanelVirtual::Open(std::move(close));
  ShowExchangePrice();
}

// Exactly 10 gems are enough.
bool Bank::CanExchange() const { return GameState::Current().Wallet().Balance(LockedType::Gem) >= kExchangeGems; }

void Bank::ShowExchangePrice() {
  if (engine::Text* t = gemCoinText.Get()) t->color = CanExchange() ? engine::Color::White() : engine::Color{1, 0, 0, 1};
}

void Bank::FlyCoins(int amount, const engine::Ref<engine::Object>& from) {
  // Without a starting object the coins fly from the panel itself.
  const engine::Object* origin = from ? from.Get() : &gameObject();
  Money::CountUp(LockedType::Coin, amount, origin->transform().Position().xy(), kIcons, CoinCounter::EffectFlight());
}

void Bank::ButtonFreeCoinWithAds() {
  ServicesDoor* door = ServicesDoor::Instance;
  if (!door) return;
  door->ShowVideoReward([self = engine::Ref<Bank>(this)](bool rewarded) {
    if (!rewarded) return;
    // The reward is the player's even if the bank went meanwhile; only the flight needs it.
    GameState::Current().Wallet().Add(LockedType::Coin, kVideoCoins);
    if (Bank* bank = self.Get()) bank->FlyCoins(kVideoCoins, bank->freeCoinRect);
  });
}

void Bank::ButtonFreeCoinWithGem() {
  if (!CanExchange()) return;
  // The wallet has the last word: if it refuses the exchange, no coins fly and the price keeps its
  // colour.
  if (!GameState::Current().Wallet().Exchange(LockedType::Gem, kExchangeGems, LockedType::Coin, kExchangeCoins)) return;
  // The gems are spent by now: 15 have become 5, which no longer cover another exchange, so the
  // price turns red.
  ShowExchangePrice();
  FlyCoins(kExchangeCoins, gemCoinRect);
}
