/*
 * Builds a grid of slots from the scene's list of food names, ties each slot to a catalogue entry
 * and sells one unit per tap. Build runs once, from Awake or from the first JumpToTab, and fills
 * itemShops and _foods, two parallel lists that the drawing code walks together. Names and
 * pictures are drawn by ShowNames, while stock, prices and price colours are drawn by RefreshData
 * after a purchase, a payout or a return from the bank. A tap reaches ButtonBuy, which pays from
 * the wallet or through a video and ends in Bought. JumpToTab has to run at each opening, because
 * ButtonClose removes the actions it gives to the currency bar.
 */
#include "shared/panels/food_shop.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "core/game_state.h"
#include "core/game_utils.h"
#include "framework/effects/text_effect_manager.h"
#include "framework/language/current_language.h"
#include "framework/services_door.h"
#include "framework/widgets/button_scale_animation.h"
#include "framework/widgets/page_swiper.h"
#include "framework/widgets/paged_grid.h"
#include "platform/base/log.h"
#include "platform/engine/engine.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/ui/image.h"
#include "shared/food_icon.h"
#include "shared/money.h"
#include "shared/panels/item_food_shop.h"
#include "shared/popups/popup_controller.h"

namespace {

// The "+1" over a bought food, in the text effects' size units.
constexpr float kBoughtTextSize = 5;

// Falls back to Name when the Vietnamese one is empty, so an untranslated food still has a label.
std::string FoodName(const Food& food) {
  return CurrentLanguage() == Language::Vie && !food.NameVie.empty() ? food.NameVie : food.Name;
}

// Adds one unit of `type` to the stock, saved at once; false when the catalogue has none.
bool AddUnit(FoodType type) {
  // The food is looked up at the moment of the call, so a caller that waited for a video needs to
  // keep just the type, not a pointer into the stock.
  FoodStock& stock = GameState::Current().Food();
  Food* food = stock.GetFood(type);
  if (!food) return false;
  stock.BuyFood(*food, 1);
  return true;
}

// The services may be missing (a scene of the shop alone): the event is then dropped.
void LogEvent(const std::string& name) {
  if (ServicesDoor* door = ServicesDoor::Instance) door->LogEvent(name);
}

// Without the services no video plays, and the caller hears nothing.
void ShowVideoReward(Callback<bool> action) {
  if (ServicesDoor* door = ServicesDoor::Instance) door->ShowVideoReward(std::move(action));
}

// With version 1.2 and a type named Sleep the event is "Buy_1.2_Food_Shop_Sleep".
void LogBought(FoodType type) {
  LogEvent("Buy_" + GameUtils::Version() + "_Food_Shop_" + std::string(FoodTypeName(type)));
}

}  // namespace

void FoodShop::Fields(engine::FieldVisitor& v) {
  v.Field("pageSwiper", pageSwiper);
  v.Field("grid", grid);
  v.Field("bg", bg);
  v.Field("bgSwiper", bgSwiper);
  v.Field("bgDefault", bgDefault);
  v.Field("bgAsian", bgAsian);
  v.Field("asianFromPage", asianFromPage);
  v.Field("slotTypes", slotTypes);
  v.Field("closeButton", closeButton);
  v.Field("watchCoinButton", watchCoinButton);
  v.Field("arrowLeft", arrowLeft);
  v.Field("arrowRight", arrowRight);
}

void FoodShop::Awake() {
  engine::Ref<FoodShop> self(*this);
  auto bind = [this](const engine::Ref<ButtonScaleAnimation>& button, Callback<> action) {
    // The subscription is kept in _buttons, so it lives as long as the shop. A button not set in
    // the scene is skipped.
    if (ButtonScaleAnimation* b = button.Get()) _buttons.push_back(b->OnClick().Listen(std::move(action)));
  };
  bind(closeButton, engine::WhileAlive(self, [](FoodShop& s) { s.ButtonClose(); }));
  bind(watchCoinButton, engine::WhileAlive(self, [](FoodShop& s) { s.ButtonWatchCoin(); }));
  // The arrows hold a reference to the swiper alone and check it at each press, so they need
  // nothing from the shop itself.
  engine::Ref<PageSwiper> pager = pageSwiper;
  bind(arrowLeft, [pager] {
    if (PageSwiper* p = pager.Get()) p->Previous();
  });
  bind(arrowRight, [pager] {
    if (PageSwiper* p = pager.Get()) p->Next();
  });
  Build();
}

void FoodShop::Update() {
  // A language chosen meanwhile: the names and the video's price word follow at once.
  if (_languageVersion == engine::Engine::Current().localization().Version()) return;
  // ShowNames also stores the new version, which ends the work until the next change. RefreshData
  // is needed too, because the word shown for a video's price is localized in SetData.
  ShowNames();
  if (!_foods.empty()) RefreshData();
}

void FoodShop::Build() {
  if (_built) return;
  // Set before the work starts, so a build that stops at the missing grid is not tried again.
  // _foods then stays empty, which is what Update and JumpToTab test before drawing.
  _built = true;
  const std::vector<Food>& foods = GameState::Current().Food().Foods();
  std::vector<FoodType> types;
  for (const std::string& name : slotTypes) {
    // An unknown name adds no type at all, so the foods after it move up: with the second of three
    // names unknown, the third food lands in slot 1, counted from 0.
    if (auto t = ParseFoodType(name); t && *t != FoodType::Empty) types.push_back(*t);
    else engine::Log::Warning("FoodShop: no food is named \"" + name + "\"; it has no slot");
  }
  // The test is on the scene's list, not on the parsed types: an empty list means the whole
  // catalogue in its own order, while a list of unknown names gives no slots.
  if (slotTypes.empty())
    for (const Food& f : foods) types.push_back(f.Type);
  PagedGrid* g = grid.Get();
  if (!g) {
    engine::Log::Warning("FoodShop: no grid; the shop shows no food");
    return;
  }
  g->Build(static_cast<int>(types.size()));
  itemShops = g->SlotsOf<ItemFoodShop>();
  // Each slot takes the last catalogue entry of its type not taken yet.
  std::vector<int> left(foods.size());
  // left holds the catalogue indexes not yet given to a slot. If entries 1 and 4 share a type, the
  // first slot of that type takes 4 and the second takes 1.
  std::iota(left.begin(), left.end(), 0);
  _foods.assign(itemShops.size(), -1);
  for (std::size_t i = 0; i < itemShops.size() && i < types.size(); ++i) {
    ItemFoodShop* slot = itemShops[i].Get();
    if (!slot) continue;
    // The slot reads its type when it is tapped, so the type set here decides what ButtonBuy is
    // asked for.
    slot->type = types[i];
    slot->AddEvent(*this, pageSwiper.Get());
    auto found = std::find_if(left.rbegin(), left.rend(), [&](int f) { return foods[std::size_t(f)].Type == types[i]; });
    if (found == left.rend()) {
      engine::Log::Warning("FoodShop: the catalogue has no " + std::string(FoodTypeName(types[i])) + "; its slot stays empty");
      // The entry in _foods stays -1, so SlotFood gives null and both drawing loops pass over the
      // hidden slot.
      slot->gameObject().SetActive(false);
      continue;
    }
    _foods[i] = *found;
    // A reverse iterator's base() is one place past its element, so it is advanced first to make
    // erase hit the element found. In {0, 1, 2}, when 1 is found, found.base() points at 2 and
    // next(found).base() at 1.
    left.erase(std::next(found).base());
  }
  if (PageSwiper* pager = pageSwiper.Get()) {
    pager->packList = g->Pages();
    pager->Init(g->PageCount());
    engine::Ref<FoodShop> self(*this);
    pager->OnChangePage = engine::WhileAlive(self, [](FoodShop& s, int page) { s.OnChangePage(page); });
  }
  ShowNames();
  RefreshData();
}

// Goes from slot to catalogue index to entry, reading the catalogue afresh on each call, so the
// stock count is the current one. Out-of-range slots and slots marked -1 give null.
const Food* FoodShop::SlotFood(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(_foods.size()) || _foods[std::size_t(slot)] < 0) return nullptr;
  return &GameState::Current().Food().Foods()[std::size_t(_foods[std::size_t(slot)])];
}

void FoodShop::ShowNames() {
  _languageVersion = engine::Engine::Current().localization().Version();
  for (std::size_t i = 0; i < itemShops.size(); ++i) {
    const Food* food = SlotFood(static_cast<int>(i));
    ItemFoodShop* slot = itemShops[i].Get();
    if (food && slot) slot->SetFood(FoodIcon(food->Type), FoodName(*food));
  }
}

void FoodShop::JumpToTab(int value) {
  // Does nothing if Awake has already built the shop; otherwise the swiper would not yet have its
  // pages when the jump is made.
  Build();
  if (PageSwiper* pager = pageSwiper.Get()) {
    // Kept at 1 or more because std::clamp needs its lower bound not to exceed the upper one. With
    // 12 pages, 0 opens page 1 and 15 opens page 12.
    int pages = std::max(pager->maxPage, 1);
    if (value < 1 || value > pages) {
      engine::Log::Warning("FoodShop: no page " + std::to_string(value) + " of " + std::to_string(pages) + "; opened on the nearest");
      value = std::clamp(value, 1, pages);
    }
    pager->JumpToTab(value);
    // Called directly, so the right pages are active whether or not the jump itself reports a page
    // change.
    ShowPagesNear(value);
  }
  // Each opening starts on bgDefault, even on a page from asianFromPage on. It comes after the
  // jump so that it has the last word; later page changes choose the background again.
  ShowBackground(false);
  StoreBankActions();
  if (!_foods.empty()) RefreshData();
}

int FoodShop::Page() const {
  const PageSwiper* pager = pageSwiper.Get();
  return pager ? pager->currentPage : 1;
}

void FoodShop::OnChangePage(int page) {
  ShowBackground(page >= asianFromPage);
  ShowPagesNear(page);
}

void FoodShop::ShowPagesNear(int page) {
  const PagedGrid* g = grid.Get();
  if (!g) return;
  // Far pages are off the screen: they need not be drawn. Two on each side stay, so the pages a
  // quick run of swipes glides past are there.
  constexpr int kNear = 2;
  const auto& pages = g->Pages();
  // The index counts from 0 and pages from 1, hence i + 1. On page 5 pages 3 to 7 are active, on
  // page 1 pages 1 to 3.
  for (int i = 0; i < g->PageCount() && i < static_cast<int>(pages.size()); ++i)
    if (engine::Object* p = pages[std::size_t(i)].Get()) p->SetActive(std::abs(i + 1 - page) <= kNear);
}

void FoodShop::ShowBackground(bool asian) {
  const std::string& sprite = asian ? bgAsian : bgDefault;
  if (engine::Image* b = bg.Get()) b->sprite = sprite;
  if (engine::Image* b = bgSwiper.Get()) b->sprite = sprite;
}

int FoodShop::Balance(LockedType priceType) const {
  Wallet& wallet = GameState::Current().Wallet();
  // A video price also gets the gem balance here, which is harmless because SetData does not
  // compare money for that kind.
  return wallet.Balance(priceType == LockedType::Coin ? LockedType::Coin : LockedType::Gem);
}

void FoodShop::RefreshData() {
  for (std::size_t i = 0; i < itemShops.size(); ++i) {
    const Food* food = SlotFood(static_cast<int>(i));
    ItemFoodShop* slot = itemShops[i].Get();
    if (food && slot) slot->SetData(food->Current, food->Ability, food->Price, Balance(food->Price.Type));
  }
}

// Deactivates the object without going through ButtonClose, so the shop's close handling does not
// run and ShowAction can bring it back.
Callback<> FoodShop::HideAction() {
  return engine::WhileAlive(engine::Ref<FoodShop>(*this), [](FoodShop& s) { s.gameObject().SetActive(false); });
}

Callback<> FoodShop::ShowAction() {
  return engine::WhileAlive(engine::Ref<FoodShop>(*this), [](FoodShop& s) {
    s.gameObject().SetActive(true);
    // The balance may have changed while the shop was hidden, and with it the colour of the
    // prices.
    s.RefreshData();
  });
}

void FoodShop::StoreBankActions() {
  if (Money* bar = Money::Instance) bar->SetEventMoney(HideAction(), ShowAction());
}

void FoodShop::ButtonClose() {
  PanelVirtual::ButtonClose();
  // Without this the bar would keep ShowAction after the shop is closed, and running it would make
  // the shop's object active again.
  if (Money* bar = Money::Instance) bar->SetEventMoney(nullptr, nullptr);
}

void FoodShop::OpenOutOfMoney(bool isCoin) {
  PopupController* popups = PopupController::Instance;
  if (!popups) {
    engine::Log::Warning("FoodShop: no popup controller in this scene; the shortage is not shown");
    return;
  }
  engine::Ref<FoodShop> self(*this);
  // The popup gets the same hide and show pair as the currency bar, plus a redraw of the prices.
  popups->OpenOutOfMoney(nullptr, engine::WhileAlive(self, [](FoodShop& s) { s.RefreshData(); }), isCoin, HideAction(),
                         ShowAction());
}

// Ends in one of four ways: unknown food, a video, too little money, or a paid unit. The video
// branch returns early, so the wallet is not asked to take a video price.
void FoodShop::ButtonBuy(FoodType type, engine::Vec2 point) {
  FoodStock& stock = GameState::Current().Food();
  Food* food = stock.GetFood(type);
  if (!food) {
    engine::Log::Warning("FoodShop: the catalogue has no " + std::string(FoodTypeName(type)) + " to sell");
    return;
  }
  const DataStateLocked price = food->Price;
  if (price.Type == LockedType::Ads) {
    // Free for a video watched to its end; one closed early brings nothing.
    engine::Ref<FoodShop> self(*this);
    // The answer can come after the shop is gone, so the type and point are captured by value and
    // the shop through a reference.
    ShowVideoReward([self, type, point](bool watched) {
      if (!watched || !AddUnit(type)) return;
      // The unit is already in stock here. Without the shop there is nothing to redraw, but the
      // purchase is still logged.
      if (FoodShop* s = self.Get()) s->Bought(static_cast<int>(type), point);
      else LogBought(type);
    });
    return;
  }
  // The price and the unit in one commit: a kill never keeps the one without the other.
  bool paid = GameState::Current().Wallet().Buy(price.Type, price.Value, [&] { stock.BuyFood(*food, 1); });
  if (!paid) {
    OpenOutOfMoney(price.Type == LockedType::Coin);
    return;
  }
  Bought(static_cast<int>(type), point);
}

void FoodShop::Bought(int food, engine::Vec2 point) {
  // Redrawn after the stock and wallet have changed, so every slot shows the new count and its
  // price against the new balance.
  RefreshData();
  if (TextEffectManager* texts = TextEffectManager::Instance) texts->PlayEffectText("+1", point, kBoughtTextSize, nullptr);
  LogBought(static_cast<FoodType>(food));
}

void FoodShop::ButtonWatchCoin() {
  engine::Ref<FoodShop> self(*this);
  ShowVideoReward([self](bool watched) {
    if (!watched) return;
    // Saved before the coins fly to the bar: a flight cut short only loses its animation.
    Money::PayOut(LockedType::Coin, kFreeCoins, {0, 0}, kFreeCoinIcons);
    // The coins are paid whether or not the shop still exists; just the redraw depends on it.
    if (FoodShop* s = self.Get()) s->RefreshData();
    LogEvent("Ads_" + GameUtils::Version() + "_Coin_Shop");
  });
}

void FoodShop::DumpState(engine::Json& out) const { out["page"] = Page(); }
