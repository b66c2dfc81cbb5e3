#include "app/effects_showcase.h"

#include <string>

#include "framework/effects/text_effect_manager.h"
#include "shared/money.h"

namespace app {

namespace {

// Pays `amount` out from the button each time it is clicked.
Event<>::Subscription RewardOnClick(ButtonScaleAnimation* button, LockedType type, int amount, int icons) {
  if (!button) return {};
  return button->OnClick().Listen(engine::WhileAlive(engine::Ref<ButtonScaleAnimation>(*button), [=](ButtonScaleAnimation& b) {
    engine::Vec2 at = b.transform().Position().xy();
    Money::PayOut(type, amount, at, icons);
    // Above the button, so it does not cover the button's own label.
    TextEffectManager::Current().PlayEffectText("+" + std::to_string(amount), at + engine::Vec2{0, 1.2f}, 5, {});
  }));
}

}  // namespace

void EffectsShowcase::Fields(engine::FieldVisitor& v) {
  v.Field("coinButton", coinButton);
  v.Field("gemButton", gemButton);
  v.Field("coins", coins);
  v.Field("gems", gems);
  v.Field("icons", icons);
}

void EffectsShowcase::Start() {
  _coin = RewardOnClick(coinButton.Get(), LockedType::Coin, coins, icons);
  _gem = RewardOnClick(gemButton.Get(), LockedType::Gem, gems, icons);
}

}  // namespace app
