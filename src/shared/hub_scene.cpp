/*
 * Names the scene to return to: World only when the player did not come from Home and World is
 * playable, otherwise Home.
 */
#include "shared/hub_scene.h"

#include "core/game_manager.h"
#include "framework/loading/loading_manager.h"

const char* HubScene(bool cameFromHome, bool townPlayable) { return cameFromHome || !townPlayable ? "Home" : "World"; }

std::string HubScene() {
  const bool fromHome = GameManager::Current().CurrentScene() == GameManager::SceneState::Home;
  LoadingManager* loading = LoadingManager::Instance();
  return HubScene(fromHome, loading && loading->IsPlayable("World"));
}
