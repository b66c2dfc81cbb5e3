#pragma once
// A small scene for the town's panels: the run-wide objects, the loading scene's template
// loader and language, a currency bar, the panel and popup controllers with their canvases, and
// a door to the services whose videos end when the test says so. Panels open through the controller, as the
// town and the home open them.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/food_catalogue.h"
#include "core/game_state.h"
#include "framework/language/language_manager.h"
#include "framework/loading/asset_object_loader.h"
#include "framework/services_door.h"
#include "platform/scene/ui/canvas.h"
#include "platform/scene/ui/text.h"
#include "run_wide_game.h"
#include "shared/money.h"
#include "shared/panels/food_shop.h"
#include "shared/panels/item_food_shop.h"
#include "shared/panels/panel_controller.h"
#include "shared/popups/popup_controller.h"
#include "shared/shared_components.h"

namespace shop_test {

// The services as the panels see them: a video is pending until the test ends it, watched to
// the end (true), closed early (no answer at all) or not ready (false).
class VideoDoor : public ServicesDoor {
 public:
  std::vector<Callback<bool>> pending;
  std::vector<std::string> events;

  void ShowVideoReward(Callback<bool> action) override { pending.push_back(std::move(action)); }
  void LogEvent(std::string_view name) override { events.emplace_back(name); }
  void ShowBanner() override {}
  void HideBanner() override {}
  void ShowInterstitial(bool, Callback<> completion, float) override { Invoke(completion); }
  void OpenGrownUps() override {}

  void Watch() { Answer(true); }
  void NotReady() { Answer(false); }
  void CloseEarly() {
    ASSERT_FALSE(pending.empty()) << "no video was asked for";
    pending.erase(pending.begin());
  }
  bool Logged(const std::string& name) const {
    for (const auto& e : events)
      if (e == name) return true;
    return false;
  }

 private:
  void Answer(bool result) {
    ASSERT_FALSE(pending.empty()) << "no video was asked for";
    Callback<bool> action = std::move(pending.front());
    pending.erase(pending.begin());
    action(result);
  }
};

struct ShopScene : RunWideGame {
  VideoDoor* door = nullptr;
  Money* money = nullptr;
  engine::Text* barCoins = nullptr;
  PanelController* panels = nullptr;
  PopupController* popups = nullptr;
  int opened = 0;
  int closed = 0;

  // `foods` replaces the catalogue the game starts with (empty: the shipped one).
  explicit ShopScene(FoodData foods = {}) {
    RegisterSharedComponents(eng.registry());
    engine::World& world = eng.world();
    if (!foods.foods.empty())
      world.CreateObject("GameManager").AddComponent<GameManager>([&](GameManager& m) {
        m.foodDataPath.clear();
        m.foodData = std::move(foods);
      });
    PlaceRunWide(RunWidePart::Objects);
    world.CreateObject("AssetObjectLoader").AddComponent<AssetObjectLoader>();
    world.CreateObject("LanguageManager").AddComponent<LanguageManager>();
    door = &world.CreateObject("Services").AddComponent<VideoDoor>();

    engine::Object& main = world.CreateObject("Canvas");
    main.AddComponent<engine::Canvas>();
    engine::Object& bar = world.CreateObject("Top", &main);
    barCoins = &world.CreateObject("Coin", &bar).AddComponent<engine::Text>();
    engine::Text& gems = world.CreateObject("Gem", &bar).AddComponent<engine::Text>();
    money = &bar.AddComponent<Money>([&](Money& m) {
      m.coinText = barCoins;
      m.gemText = gems;
    });

    engine::Object& panelCanvas = world.CreateObject("Panels");
    panelCanvas.AddComponent<engine::Canvas>([](engine::Canvas& c) { c.sortingOrder = 20; });
    panels = &world.CreateObject("PanelController").AddComponent<PanelController>([&](PanelController& c) {
      c.canvas = panelCanvas;
    });
    engine::Object& popupCanvas = world.CreateObject("Popups");
    popupCanvas.AddComponent<engine::Canvas>([](engine::Canvas& c) { c.sortingOrder = 30; });
    popups = &world.CreateObject("PopupController").AddComponent<PopupController>([&](PopupController& c) {
      c.canvas = popupCanvas;
    });
    Step();
    Step();
  }


  // Opens the food shop on `page` as a caller would, and waits for its template.
  FoodShop& OpenShop(int page) {
    panels->OpenShop([this] { ++opened; }, [this] { ++closed; }, page);
    for (int i = 0; i < 30 && !Shop(); ++i) Step();
    EXPECT_TRUE(Shop()) << "the food shop's template made no shop";
    Step();
    return *Shop();
  }
  FoodShop* Shop() const { return dynamic_cast<FoodShop*>(panels->Panel(PanelController::Kind::FoodShop)); }

  ItemFoodShop& Slot(FoodType type) {
    for (auto& s : Shop()->itemShops)
      if (s && s->type == type) return *s.Get();
    ADD_FAILURE() << "no slot sells " << FoodTypeName(type);
    return *Shop()->itemShops.front().Get();
  }
  static std::string Text(const engine::Ref<engine::Text>& t) { return t ? t->text : "<none>"; }
  static engine::Color Colour(const engine::Ref<engine::Text>& t) { return t ? t->color : engine::Color::Clear(); }

  int Coins() { return GameState::Current().Wallet().Balance(LockedType::Coin); }
  int Gems() { return GameState::Current().Wallet().Balance(LockedType::Gem); }
  void SetCoins(int v) { GameState::Current().Wallet().Set(LockedType::Coin, v); }
  void SetGems(int v) { GameState::Current().Wallet().Set(LockedType::Gem, v); }
  int Stock(FoodType type) { return GameState::Current().Food().GetFood(type)->Current; }
  int Saved(FoodType type) { return store.GetInt(std::string(PURR_APP_ID) + FoodStock::SavedKey(type), -1); }

  void Tap(engine::Vec2 world) {
    Press(world);
    Release(world);
  }
  void Swipe(engine::Vec2 from, engine::Vec2 to) {
    Press(from);
    for (int i = 1; i <= 4; ++i) Move(from + (to - from) * (float(i) / 4));
    Release(to);
  }
  engine::Vec2 At(const engine::Object& o) { return o.transform().Position().xy(); }

  bool Logged(const std::string& part) {
    for (const auto& e : eng.log().Entries())
      if (e.message.find(part) != std::string::npos) return true;
    return false;
  }
};

// The shipped catalogue, as the tests change it.
inline FoodData ShippedFoods() {
  Problems problems;
  FoodData data = LoadFoodCatalogue(engine::DefaultAssetDir() + "/data/foods.json", problems);
  EXPECT_TRUE(problems.empty());
  return data;
}

}  // namespace shop_test
