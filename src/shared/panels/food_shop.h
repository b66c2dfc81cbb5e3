#pragma once
// The food shop: paged slots over every food and medicine, bought one unit a tap with coins,
// gems or a house-ad video, and a video for 100 free coins. Money that is short opens the
// out-of-money popup; the shop's own coin and gem labels lead to the bank, which hides the
// shop while it is open and brings it back redrawn.
#include <string>
#include <vector>

#include "core/food.h"
#include "core/wallet.h"
#include "framework/event.h"
#include "platform/base/math.h"
#include "platform/scene/ref.h"
#include "shared/coin_counter.h"
#include "shared/panels/panel_virtual.h"

class ButtonScaleAnimation;
class ItemFoodShop;
class PageSwiper;
class PagedGrid;

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

class FoodShop : public PanelVirtual {
 public:
  static constexpr int kFreeCoins = 100;
  static constexpr int kFreeCoinIcons = 5;

  // Editor fields.
  engine::Ref<PageSwiper> pageSwiper;
  engine::Ref<PagedGrid> grid;  // makes one slot per entry of `slotTypes`
  engine::Ref<engine::Image> bg;
  engine::Ref<engine::Image> bgSwiper;
  std::string bgDefault;
  std::string bgAsian;
  int asianFromPage = 10;  // the pages from here on show bgAsian once swiped to
  // The food of each slot, in display order, by FoodType name.
  std::vector<std::string> slotTypes;
  engine::Ref<ButtonScaleAnimation> closeButton;
  engine::Ref<ButtonScaleAnimation> watchCoinButton;
  engine::Ref<ButtonScaleAnimation> coinBankButton;
  engine::Ref<ButtonScaleAnimation> gemBankButton;
  engine::Ref<ButtonScaleAnimation> arrowLeft;
  engine::Ref<ButtonScaleAnimation> arrowRight;
  // The shop covers the scene's currency bar, so it shows the balances itself.
  engine::Ref<engine::Text> coinText;
  engine::Ref<engine::Text> gemText;
  engine::Ref<engine::Object> coinTarget;  // where free coins land

  // Run time: the slots in display order, and the catalogue entry each one sells (-1: none).
  std::vector<engine::Ref<ItemFoodShop>> itemShops;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Turns to `value` (pages count from 1) and prepares the shop; run at every opening.
  void JumpToTab(int value);
  int Page() const;
  void RefreshData();
  void ButtonClose() override;
  // Buys one unit of `type`; `point` is where its "+1" rises.
  void ButtonBuy(FoodType type, engine::Vec2 point);
  void ButtonWatchCoin();
  // The shop's own coin and gem labels: the bank, as the currency bar's button opens it.
  void ButtonBank();

  // The catalogue entry slot `slot` sells, or null.
  const Food* SlotFood(int slot) const;
  void DumpState(engine::Json& out) const override;

 private:
  void Build();
  void OnChangePage(int page);
  void ShowBackground(bool asian);
  void ShowNames();
  void StoreBankActions();
  void OpenOutOfMoney(bool isCoin);
  void Bought(int food, engine::Vec2 point);
  void PayFreeCoins();
  Callback<> HideAction();
  Callback<> ShowAction();
  int Money(LockedType priceType) const;

  bool _built = false;
  std::vector<int> _foods;
  int _languageVersion = -1;
  CoinCounter _coins{coinText, LockedType::Coin};
  CoinCounter _gems{gemText, LockedType::Gem};
  Wallet::ChangedEvent::Subscription _balances;
  std::vector<Event<>::Subscription> _buttons;
};
