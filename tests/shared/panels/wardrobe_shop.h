#pragma once
// The wardrobe shop opened as the town and the home open it, through the panel controller of
// the small town scene of town_fixture.h (its money bar, whose bank actions the scene set to
// count `sceneBankOpens`, and its door that keeps the analytics events and the rewarded videos),
// with the shipped catalogue and template.
#include <string>

#include <gtest/gtest.h>

#include "core/game_state.h"
#include "platform/scene/ui/text.h"
#include "shared/panels/fashion_shop.h"
#include "shared/panels/fashion_shop_item.h"
#include "sounds_seen.h"
#include "town_fixture.h"

namespace wardrobe_test {

struct WardrobeShop : town_test::Town {
  int closes = 0;
  int sceneBankOpens = 0;
  SoundsSeen sounds;

  // `savedRecord` is the wardrobe as a saved game has it (its JSON), read before the shop opens.
  explicit WardrobeShop(const std::string& savedRecord = "") {
    money->SetEventMoney([this] { ++sceneBankOpens; }, nullptr);
    if (!savedRecord.empty()) GameState::Current().Wardrobe().InitializeFashion(savedRecord);
    sounds.Clear();
  }

  // Opens the shop through the panel controller and waits for its template; the shop has then
  // been made (the first time) and opened.
  FashionShop& Open() {
    panels->OpenFashion(nullptr, [this] { ++closes; });
    for (int i = 0; i < 120 && !Shop(); ++i) Step();
    EXPECT_NE(Shop(), nullptr) << "the wardrobe's template was not made";
    return *Shop();
  }
  FashionShop* Shop() const { return dynamic_cast<FashionShop*>(panels->Panel(PanelController::Kind::FashionShop)); }

  // Display index of the item with this slot name in the part shown; -1 when it is not there.
  int Index(const std::string& slot) const {
    const auto& list = Shop()->Fashions();
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i]->slotName == slot) return int(i);
    return -1;
  }
  FashionShopItem& View(const std::string& slot) const { return *Shop()->Items().at(std::size_t(Index(slot))); }
  const FashionDataSave& Saved() const { return GameState::Current().Wardrobe().Record(); }
  const std::vector<std::string>& Events() const { return door->events; }
  static void SetCoins(int n) { GameState::Current().Wallet().Set(LockedType::Coin, n); }
  float ContentY() const { return Shop()->content.Get()->transform().AnchoredPosition().y; }
  const std::string& CoinLabel() const { return money->coinText.Get()->text; }
};

}  // namespace wardrobe_test
