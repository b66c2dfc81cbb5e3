#pragma once
// The food shop: paged slots over every food and medicine, bought one unit a tap with coins,
// gems or a house-ad video, and a video for 100 free coins. Money that is short opens the
// out-of-money popup. The scene's currency bar stays above the shop; while the shop is open its
// bank button hides the shop for the time the bank is open and brings it back redrawn.
#include <string>
#include <vector>

#include "core/food.h"
#include "framework/event.h"
#include "platform/base/math.h"
#include "platform/scene/ref.h"
#include "shared/panels/panel_virtual.h"

class ButtonScaleAnimation;
class ItemFoodShop;
class PageSwiper;
class PagedGrid;

namespace engine {
class Image;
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
  engine::Ref<ButtonScaleAnimation> arrowLeft;
  engine::Ref<ButtonScaleAnimation> arrowRight;

  // Run time: the slots in display order, and the catalogue entry each one sells (-1: none).
  std::vector<engine::Ref<ItemFoodShop>> itemShops;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Update() override;

  // Turns to `value` (pages count from 1) and prepares the shop; run at every opening.
  void JumpToTab(int value);
  int Page() const;
  void RefreshData();
  void ButtonClose() override;
  // Buys one unit of `type`; `point` is where its "+1" rises.
  void ButtonBuy(FoodType type, engine::Vec2 point);
  void ButtonWatchCoin();

  // The catalogue entry slot `slot` sells, or null.
  const Food* SlotFood(int slot) const;
  void DumpState(engine::Json& out) const override;

 private:
  void Build();
  void OnChangePage(int page);
  void ShowBackground(bool asian);
  void ShowPagesNear(int page);
  void ShowNames();
  void StoreBankActions();
  void OpenOutOfMoney(bool isCoin);
  void Bought(int food, engine::Vec2 point);
  Callback<> HideAction();
  Callback<> ShowAction();
  // What a price of that kind is paid from: coins, or gems for the other kinds.
  int Balance(LockedType priceType) const;

  bool _built = false;
  std::vector<int> _foods;
  int _languageVersion = -1;
  std::vector<Event<>::Subscription> _buttons;
};
