#pragma once
// The bank: 100 coins for a rewarded video, as often as videos come, and 1000 coins for 10
// gems. Both pay into the saved balance at the press (or the reward); the coins flying to the
// money bar only count its label up.
#include "shared/panels/panel_virtual.h"
#include "platform/scene/ref.h"

namespace engine {
class Text;
}  // namespace engine

class Bank : public PanelVirtual {
 public:
  static constexpr int kVideoCoins = 100;
  static constexpr int kExchangeGems = 10;
  static constexpr int kExchangeCoins = 1000;
  static constexpr int kIcons = 5;

  // Editor fields.
  engine::Ref<engine::Text> freeCoinText;
  engine::Ref<engine::Text> gemCoinText;  // red while the gems do not cover the exchange
  engine::Ref<engine::Object> freeCoinRect;
  engine::Ref<engine::Object> gemCoinRect;

  void Fields(engine::FieldVisitor& v) override;
  void Open(Callback<> close) override;

  void ButtonFreeCoinWithAds();
  void ButtonFreeCoinWithGem();

  bool CanExchange() const;

 private:
  void ShowExchangePrice();
  void FlyCoins(int amount, const engine::Ref<engine::Object>& from);
};
