#pragma once
// The town's scene file in a test (see game_scene_fixture.h), with an asset loader for the
// panels and popups, which come from stand-in templates in tests/world/fixtures: a bare panel
// for each of the four and a bare settings popup, so the town's own side of every trip is seen
// whatever the panels themselves do.
#include <filesystem>
#include <string>
#include <vector>

#include "core/game_utils.h"
#include "framework/loading/asset_object_loader.h"
#include "framework/skeletal_widgets.h"
#include "game_scene_fixture.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/world.h"
#include "platform/skeleton/animation_state.h"
#include "services/ads/ads_manager.h"
#include "shared/panels/panel_controller.h"
#include "shared/popups/popup_controller.h"
#include "world/world_components.h"
#include "world/world_controller.h"

// A panel that is only the base: it opens and closes, nothing more.
class StandInPanel : public PanelVirtual {};

struct TownScene : GameScene {
  WorldController* town = nullptr;
  PanelController* panels = nullptr;
  PopupController* popups = nullptr;

  TownScene() : GameScene("World", RegisterWorldComponents) {
    eng.registry().Register<StandInPanel>("StandInPanel");
    eng.world().Instantiate(engine::Json{{"name", "Loader"}, {"components", {{{"type", "AssetObjectLoader"}}}}});
    town = WorldController::Instance;
    panels = PanelController::Instance;
    popups = PopupController::Instance;
    if (panels)
      for (std::string* asset : {&panels->shopAsset, &panels->bankAsset, &panels->fashionAsset, &panels->miniGameAsset})
        *asset = Fixture("StandInPanel");
    if (popups) popups->settingAsset = Fixture("StandInSetting");
    // A parent answered the consent form in an earlier run: the consent flow finds the answer
    // and starts the ads, and a house ad is ready when the town asks for one.
    eng.plainStore().SetString(AdsManager::PURPOSE_CONSENT_KEY, "1111111111");
    AdsManager::Current().StartCmp();
    Run(2);  // the houses' first clips have played
  }

  // A template of tests/world/fixtures by the name the asset loader takes (under prefabs/).
  std::string Fixture(const std::string& name) {
    namespace fs = std::filesystem;
    const fs::path here = fs::path(__FILE__).parent_path() / "fixtures" / name;
    return fs::relative(here, fs::path(eng.settings().assetDir) / "prefabs").generic_string();
  }

  // The names of the analytics events sent so far.
  std::vector<std::string> Events() {
    std::vector<std::string> names;
    for (const auto& e : eng.analytics().RecentEvents()) names.push_back(e.value("name", ""));
    return names;
  }
  int Count(const std::string& event) {
    int n = 0;
    for (const std::string& e : Events()) n += e == event;
    return n;
  }
  // "BUTTON_VER..._SHOP_WORLD" and its way back, as the service receives them.
  static std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
  }
  static std::string OpenEvent(const std::string& word) { return Upper("Button_" + GameUtils::Version() + "_" + word + "_World"); }
  static std::string BackEvent(const std::string& word) { return Upper("Back_" + GameUtils::Version() + "_" + word + "_World"); }

  // Presses a panel's button on the map and lets its template arrive: the panel, open, or null.
  PanelVirtual* OpenPanel(void (WorldController::*button)(), PanelController::Kind kind) {
    (town->*button)();
    Run(0.1f);
    PanelVirtual* panel = panels->Panel(kind);
    return panel && panel->IsOpen() ? panel : nullptr;
  }

  bool MapShown() { return Active("Canvas"); }
  bool InfoShown() { return Active("MoneyCanvas/Info"); }

  // Each house's clip now playing on track 0, or null.
  std::vector<std::shared_ptr<engine::TrackEntry>> Clips() {
    std::vector<std::shared_ptr<engine::TrackEntry>> out;
    for (const auto& ref : town->animations) {
      engine::Object* house = ref.Get();
      engine::AnimationState* state = house ? SkeletonStateOf(*house) : nullptr;
      out.push_back(state ? state->GetCurrent(0) : nullptr);
    }
    return out;
  }
};
