#pragma once
// A scene file in a test: the run-wide objects on a fresh store at 08:00 on 1 March 2026 (see
// run_wide_game.h) and the template loader, then assets/scenes/NAME.json loaded on its own (no
// loading screen, the ads quiet), so the scene starts at its first frame. Pointer events are
// given at world points.
#include <string>

#include <gtest/gtest.h>

#include "framework/loading/asset_object_loader.h"
#include "platform/base/json.h"
#include "platform/scene/object.h"
#include "run_wide_game.h"
#include "services/services_components.h"
#include "shared/shared_components.h"

struct GameScene : RunWideGame {
  GameManager* gm = nullptr;

  // `registerScene` adds the scene's own component types to those every scene uses. A first
  // game (`firstGame`) keeps its tutorial pending and makes the `overlay` template (if any)
  // before the scene, as the boot does.
  GameScene(const std::string& scene, void (*registerScene)(engine::ComponentRegistry&), bool firstGame = false,
            const std::string& overlay = "")
      : RunWideGame(firstGame) {
    RegisterSharedComponents(eng.registry());
    RegisterServicesComponents(eng.registry());
    registerScene(eng.registry());
    gm = &PlaceRunWide();
    // The loading scene's template loader, which the panels and popups are made through.
    eng.world().CreateObject("AssetObjectLoader").AddComponent<AssetObjectLoader>();
    if (!overlay.empty())
      if (auto data = engine::LoadJsonFile(eng.settings().assetDir + "/prefabs/" + overlay + ".json")) eng.world().Instantiate(*data);
    Step();
    EXPECT_TRUE(eng.world().LoadScene(scene));
    Step();
    Step();
  }
};
