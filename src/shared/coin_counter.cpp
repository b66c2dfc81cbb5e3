/*
 * Drives a balance label through a counted-up reward. Hold sets a sum aside, Show writes the
 * balance less that sum, and CountUp clears it and lets the flight's callbacks write the label
 * step by step. Those callbacks reach the label through a weak pointer to the shared Live record,
 * so they stop writing once the counter is destroyed.
 */
#include "shared/coin_counter.h"

#include <algorithm>
#include <string>

#include "core/game_state.h"
#include "framework/effects/collection_effect_manger.h"
#include "platform/scene/object.h"
#include "platform/scene/ui/text.h"

CoinCounter::CoinCounter(const engine::Ref<engine::Text>& label, LockedType kind)
    : _kind(kind), _live(std::make_shared<Live>(Live{&label})) {}

void CoinCounter::Live::Write(int value) {
  shown = value;
  if (engine::Text* text = label->Get()) text->text = std::to_string(value);
}

void CoinCounter::Show(int value) {
  const int balance = value >= 0 ? value : GameState::Current().Wallet().Balance(_kind);
  // With a balance of 150 and 50 held the label reads 100; a hold larger than the balance shows 0,
  // not a negative number.
  _live->Write(std::max(balance - _live->held, 0));
}

void CoinCounter::Hold(int amount) {
  // Holds add up until CountUp clears them; zero and negative amounts are ignored.
  if (amount > 0) _live->held += amount;
}

void CoinCounter::CountUp(int balance, int amount, engine::Vec2 origin, const engine::Object* target, int icons,
                          const Flight& flight, Callback<> complete) {
  // The count ends on the balance, so nothing stays held back after it.
  _live->held = 0;
  if (!target || !flight || icons <= 0) {
    _live->Write(balance);
    Invoke(complete);
    return;
  }
  // The label holds the old balance until the icons bring the reward in.
  auto shown = std::make_shared<int>(balance - amount);
  _live->Write(*shown);
  // Integer division: 100 over 3 icons adds 33 each and stops at 99, so the completion below
  // writes the full balance to bring in the last 1.
  int perIcon = amount / icons;
  std::weak_ptr<Live> live = _live;
  flight(_kind, origin, target->transform().Position().xy(), icons,
         [live, shown, perIcon] {
           *shown += perIcon;
           if (auto l = live.lock()) l->Write(*shown);
         },
         [live, balance, complete = std::move(complete)] {
           if (auto l = live.lock()) l->Write(balance);
           Invoke(complete);
         });
}

CoinCounter::Flight CoinCounter::EffectFlight() {
  return [](LockedType kind, engine::Vec2 origin, engine::Vec2 target, int count, Callback<> step,
            Callback<> complete) {
    CollectionEffectManger& effects = CollectionEffectManger::Current();
    // The icons grow by a tenth in flight everywhere in the game.
    constexpr float kGrow = 0.1f;
    if (kind == LockedType::Gem)
      effects.PlayEffectGem(origin, target, std::move(step), std::move(complete), count, kGrow);
    else
      effects.PlayEffectGold(origin, target, std::move(step), std::move(complete), count, kGrow);
  };
}
