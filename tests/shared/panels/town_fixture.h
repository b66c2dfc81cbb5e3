#pragma once
// The town's panels and popups in a test: the run-wide objects, the template loader and a
// language manager, a canvas with the panels' place and a money bar, the popups' canvas, both
// controllers, and a door to the ads and analytics that answers as the test says.
#include <filesystem>
#include <string>
#include <vector>

#include "framework/language/language_manager.h"
#include "framework/loading/asset_object_loader.h"
#include "framework/services_door.h"
#include "platform/base/json.h"
#include "run_wide_game.h"
#include "shared/money.h"
#include "shared/panels/panel_controller.h"
#include "shared/popups/popup_controller.h"
#include "shared/shared_components.h"

namespace town_test {

// Keeps every request; a rewarded video waits for Reward() to answer it.
class TestDoor : public ServicesDoor {
 public:
  Callback<bool> pendingVideo;
  int videos = 0, banners = 0, bannersHidden = 0, interstitials = 0, grownUps = 0;
  std::vector<std::string> events;

  void ShowVideoReward(Callback<bool> action) override {
    ++videos;
    pendingVideo = std::move(action);
  }
  void ShowBanner() override { ++banners; }
  void HideBanner() override { ++bannersHidden; }
  void ShowInterstitial(bool, Callback<> completion, float) override {
    ++interstitials;
    Invoke(completion);
  }
  void LogEvent(std::string_view name) override { events.emplace_back(name); }
  void OpenGrownUps() override { ++grownUps; }

  // The video's result; a video closed early never answers.
  void Reward(bool result) {
    Callback<bool> done = std::move(pendingVideo);
    pendingVideo = nullptr;
    Invoke(done, result);
  }
};

struct Town : RunWideGame {
  PanelController* panels = nullptr;
  PopupController* popups = nullptr;
  Money* money = nullptr;
  TestDoor* door = nullptr;

  Town() {
    RegisterSharedComponents(eng.registry());
    PlaceRunWide(RunWidePart::Objects);
    engine::World& w = eng.world();
    w.CreateObject("AssetObjectLoader").AddComponent<AssetObjectLoader>();
    w.CreateObject("LanguageManager").AddComponent<LanguageManager>();
    door = &w.CreateObject("Door").AddComponent<TestDoor>();
    auto scene = engine::LoadJsonFile((std::filesystem::path(__FILE__).parent_path() / "fixtures/town.json").string());
    for (const engine::Json& object : (*scene)["objects"]) w.Instantiate(object);
    panels = PanelController::Instance;
    popups = PopupController::Instance;
    money = Money::Instance;
    Step();
  }

  bool Logged(const std::string& words) {
    for (auto& e : eng.log().Entries())
      if (e.message.find(words) != std::string::npos) return true;
    return false;
  }
  // The templates arrive a frame or two after the request, under the loader's overlay.
  void Settle() { Run(0.1f); }

  int Coins() { return GameState::Current().Wallet().Balance(LockedType::Coin); }
  int Gems() { return GameState::Current().Wallet().Balance(LockedType::Gem); }
  void SetGems(int gems) { GameState::Current().Wallet().Set(LockedType::Gem, gems); }
};

}  // namespace town_test
