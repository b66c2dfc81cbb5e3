#pragma once
// A small scene that opens the wardrobe shop as the town and the home do, through its panel
// controller: the run-wide objects on a fresh store, the asset loader, the panels' and popups'
// canvases and controllers, the scene's money bar (whose bank actions the scene set to count
// `sceneBankOpens`), and the shipped catalogue and template. The analytics events and
// the rewarded videos the shop asks for are caught here: `videos` holds the pending requests,
// answered by the test, unless `answerVideos` answers each at once.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/game_state.h"
#include "framework/loading/asset_object_loader.h"
#include "framework/service_requests.h"
#include "platform/scene/ui/canvas.h"
#include "run_wide_game.h"
#include "platform/scene/ui/text.h"
#include "shared/money.h"
#include "shared/panels/fashion_shop.h"
#include "shared/panels/fashion_shop_item.h"
#include "shared/panels/panel_controller.h"
#include "shared/popups/popup_controller.h"
#include "shared/shared_components.h"
#include "sounds_seen.h"

namespace wardrobe_test {

struct WardrobeShop : RunWideGame {
  static constexpr float kFrame = 1.0f / 60;

  PanelController* panels = nullptr;
  engine::Object* panelCanvas = nullptr;
  Money* money = nullptr;
  engine::Text* coinLabel = nullptr;
  int sceneBankOpens = 0;
  std::vector<std::string> events;
  std::vector<Callback<bool>> videos;
  std::optional<bool> answerVideos;
  int closes = 0;
  SoundsSeen sounds;

  // `savedRecord` is the wardrobe as a saved game has it (its JSON), read before the shop opens.
  explicit WardrobeShop(const std::string& savedRecord = "") {
    RegisterSharedComponents(eng.registry());
    PlaceRunWide(RunWidePart::Objects);
    engine::World& world = eng.world();
    world.CreateObject("Loader").AddComponent<AssetObjectLoader>();
    panelCanvas = &world.CreateObject("PanelCanvas");
    panelCanvas->AddComponent<engine::Canvas>().sortingOrder = 20;
    engine::Object& popupCanvas = world.CreateObject("PopupCanvas");
    popupCanvas.AddComponent<engine::Canvas>().sortingOrder = 30;
    engine::Object& controllers = world.CreateObject("Panels");
    panels = &controllers.AddComponent<PanelController>([&](PanelController& c) { c.canvas = *panelCanvas; });
    controllers.AddComponent<PopupController>([&](PopupController& c) { c.canvas = popupCanvas; });
    engine::Object& bar = world.CreateObject("Money");
    coinLabel = &world.CreateObject("Coin", &bar).AddComponent<engine::Text>();
    engine::Text& gemLabel = world.CreateObject("Gem", &bar).AddComponent<engine::Text>();
    money = &bar.AddComponent<Money>([&](Money& m) {
      m.coinText = *coinLabel;
      m.gemText = gemLabel;
    });
    money->SetEventMoney([this] { ++sceneBankOpens; }, nullptr);
    _doors = ServiceRequests::Open({[this](std::string_view name) { events.emplace_back(name); },
                                    [this](Callback<bool> result) {
                                      if (answerVideos) result(*answerVideos);
                                      else videos.push_back(std::move(result));
                                    }});
    Frame();
    if (!savedRecord.empty()) GameState::Current().Wardrobe().InitializeFashion(savedRecord);
    sounds.Clear();
  }
  ~WardrobeShop() { ServiceRequests::Open(std::move(_doors)); }

  void Frame() { eng.Step(kFrame); }
  void Seconds(float s) {
    for (int i = 0, n = int(s * 60 + 0.5f); i < n; ++i) Frame();
  }

  // Opens the shop through the panel controller and waits for its template; the shop has then
  // been made (the first time) and opened.
  FashionShop& Open() {
    panels->OpenFashion(nullptr, [this] { ++closes; });
    for (int i = 0; i < 120 && !Shop(); ++i) Frame();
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
  static int Coins() { return GameState::Current().Wallet().Balance(LockedType::Coin); }
  static void SetCoins(int n) { GameState::Current().Wallet().Set(LockedType::Coin, n); }
  float ContentY() const { return Shop()->content.Get()->transform().AnchoredPosition().y; }

 private:
  ServiceRequests::Doors _doors;
};

}  // namespace wardrobe_test
