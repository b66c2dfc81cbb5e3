// The wardrobe shop's taps on items: trying on, buying, wearing, taking off, and the bank.
#include <algorithm>

#include "core/game_state.h"
#include "core/game_utils.h"
#include "core/wardrobe.h"
#include "framework/services_door.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/ui/text.h"
#include "shared/panels/fashion_shop.h"
#include "shared/panels/fashion_shop_item.h"
#include "shared/panels/panel_controller.h"
#include "shared/popups/popup_controller.h"

namespace {

bool Holds(const std::vector<std::string>& list, const std::string& s) {
  return std::find(list.begin(), list.end(), s) != list.end();
}

void LogBuy(const std::string& partTitle, const std::string& slotName) {
  FashionShop::LogEvent("Buy_" + GameUtils::Version() + "_Fashion_Shop_" + partTitle + "_" + slotName);
}

// A video earned for an item of a part no longer shown: the item is the player's all the same.
void UnlockElsewhere(Fashion& item) {
  // The item carries no link to its part, so the whole catalogue is searched for it by address.
  // This works because the caller's pointer comes from that same catalogue. The item ends as
  // Unlocked rather than Using: the outfit and the tab now on screen stay as they are.
  Wardrobe& wardrobe = GameState::Current().Wardrobe();
  for (FashionPartGroup& g : wardrobe.MutableFashionData().groups)
    for (FashionPart& p : g.fashionParts)
      for (Fashion& f : p.fashions)
        if (&f == &item) {
          wardrobe.FashionUnlock(p.partName, f.slotName);
          f.state = DataState::Unlocked;
          LogBuy(p.partTitle, f.slotName);
          return;
        }
}

}  // namespace

// An item already owned goes on to ButtonUnlockFashion, which charges nothing for one in the Using
// or Unlocked state. Only a locked item gets the try-on below.
void FashionShop::ButtonSelectFashion(int id) {
  if (id < 0 || id >= int(_fashions.size())) return;
  const Fashion& f = *_fashions[std::size_t(id)];
  if (f.state != DataState::Locked) {
    ButtonUnlockFashion(id);
    return;
  }
  // A try-on: the cat shows the item, nothing is saved.
  if (Holds(_fashionSkin, Wardrobe::GetSkinName(_partName, f.slotName))) return;
  // The new list is built from the skins now shown, not from the saved outfit, and no item's state
  // changes.
  _fashionSkin = GameState::Current().Wardrobe().FashionSelect(_fashionSkin, _partName, f.slotName);
  LoadSkin(false);
  RelaxAnimation();
}

// Handles badge taps and taps on owned items alike; the item's state decides whether it is shown
// again, worn or paid for.
void FashionShop::ButtonUnlockFashion(int id) {
  if (id < 0 || id >= int(_fashions.size())) return;
  Fashion& f = *_fashions[std::size_t(id)];
  const bool shown = Holds(_fashionSkin, Wardrobe::GetSkinName(_partName, f.slotName));
  // The worn item needs nothing while the cat shows it. If a try-on covers it, shown is false and
  // the Using case brings it back.
  if (id == _fashionId && shown) return;
  GameState& game = GameState::Current();
  switch (f.state) {
    case DataState::Using:
      // Back from a try-on to the item worn.
      _fashionSkin = game.Wardrobe().FashionSelect(_fashionSkin, _partName, f.slotName);
      LoadSkin(false);
      return;
    case DataState::Unlocked: {
      // This object stays in scope until Wear returns, so taking off the old item and putting on
      // the new one fall within one transaction.
      const auto wear = game.Prefs().Transaction();
      Wear(id, false);
      return;
    }
    case DataState::Locked: break;
  }
  const DataStateLocked price = f.unlockedValue;
  if (price.Type == LockedType::Ads) {
    // Free for a video: bought once the reward is earned, if it is still for sale then.
    ServicesDoor* door = ServicesDoor::Instance;
    if (!door) {
      engine::Log::Warning("FashionShop: no rewarded videos in this game; the item stays locked");
      return;
    }
    engine::Ref<FashionShop> self(*this);
    // The item is remembered by address, not by display index: before the reward comes, the player
    // may choose another part or a purchase may reorder the list.
    Fashion* wanted = &f;
    door->ShowVideoReward(engine::WhileAlive(self, [wanted](FashionShop& s, bool rewarded) {
      if (!rewarded || wanted->state != DataState::Locked) return;
      const auto purchase = GameState::Current().Prefs().Transaction();
      // The index is looked up afresh. An item missing from the list belongs to a part no longer
      // chosen, so it is unlocked without being worn.
      auto at = std::find(s._fashions.begin(), s._fashions.end(), wanted);
      if (at != s._fashions.end()) s.Purchase(int(at - s._fashions.begin()));
      else UnlockElsewhere(*wanted);
    }));
    return;
  }
  // A balance equal to the price is enough: 100 coins buy an item costing 100, while 99 open the
  // popup.
  if (game.Wallet().Balance(price.Type) < price.Value) {
    OpenOutOfMoney(price.Type == LockedType::Coin);
    return;
  }
  // The payment, the unlock and the wearing are one commit.
  game.Wallet().Buy(price.Type, price.Value, [&] { Purchase(id); });
  RefreshMoney();
}

// Expects a valid index, with the price already settled by the caller. The index must not be used
// after this returns, since Wear sorts the list again.
void FashionShop::Purchase(int id) {
  const Fashion& f = *_fashions[std::size_t(id)];
  const FashionPart* part = Part();
  GameState::Current().Wardrobe().FashionUnlock(_partName, f.slotName);
  LogBuy(part ? part->partTitle : _partName, f.slotName);
  Wear(id, true);
}

// Keeps at most one item of the part in the Using state: the old one goes back to Unlocked before
// the new one is marked. Wardrobe and item state are changed together, because the grid is drawn
// from the item's state.
void FashionShop::Wear(int id, bool purchase) {
  Wardrobe& wardrobe = GameState::Current().Wardrobe();
  Fashion& f = *_fashions[std::size_t(id)];
  // A negative index means that nothing of this part is worn, so there is nothing to take off.
  if (_fashionId >= 0) {
    Fashion& worn = *_fashions[std::size_t(_fashionId)];
    worn.state = DataState::Unlocked;
    wardrobe.FashionClear(_partName, worn.slotName);
    _fashionId = id;
  }
  wardrobe.FashionUsing(_partName, f.slotName);
  f.state = DataState::Using;
  if (purchase) {
    HappyAnimation();
    // A bought item moves up among the owned ones. With A owned and B and C locked, buying C turns
    // the order A, B, C into A, C, B, so C goes from index 2 to 1.
    SortList();
  } else {
    RelaxAnimation();
  }
  // Must follow the sort: drawing finds the Using item and sets _fashionId to its present index,
  // also when nothing was worn before. Only a purchase scrolls to it.
  RefreshList(purchase);
  LoadSkin(true);
}

void FashionShop::ButtonClearFashion(int id) {
  // The view is touched directly here, so the index must fit the views as well as the items.
  if (id < 0 || id >= int(_fashions.size()) || id >= int(_items.size())) return;
  Fashion& f = *_fashions[std::size_t(id)];
  // With -1 the next Wear does not try to take this item off again.
  _fashionId = -1;
  GameState::Current().Wardrobe().FashionClear(_partName, f.slotName);
  f.state = DataState::Unlocked;
  const std::string& frame = fashionStates.empty() ? std::string() : fashionStates[std::min<std::size_t>(2, fashionStates.size() - 1)];
  _items[std::size_t(id)]->SetState(frame, f.state, f.unlockedValue);
  LoadSkin(true);
}

void FashionShop::OpenOutOfMoney(bool isCoin) {
  PopupController* popups = PopupController::Instance;
  if (!popups) {
    engine::Log::Warning("FashionShop: no popups in this scene to say the money is short");
    return;
  }
  engine::Ref<FashionShop> self(*this);
  // The balance may have changed by the time this runs, so the price badges are drawn again to
  // correct their red or white text; the scroll position stays.
  popups->OpenOutOfMoney(nullptr, engine::WhileAlive(self, [](FashionShop& s) {
                           s.RefreshMoney();
                           s.RefreshList(false);
                         }),
                         isCoin, HideForBank(), ShowAfterBank());
}

Callback<> FashionShop::HideForBank() {
  return engine::WhileAlive(engine::Ref<FashionShop>(*this), [](FashionShop& s) { s.gameObject().SetActive(false); });
}

Callback<> FashionShop::ShowAfterBank() {
  return engine::WhileAlive(engine::Ref<FashionShop>(*this), [](FashionShop& s) {
    s.gameObject().SetActive(true);
    s.RefreshMoney();
    s.RefreshList(false);
  });
}

void FashionShop::ButtonBank() {
  PanelController* panels = PanelController::Instance;
  if (!panels) {
    engine::Log::Warning("FashionShop: no panel controller in this scene for the bank");
    return;
  }
  panels->OpenBank(HideForBank(), ShowAfterBank());
}
