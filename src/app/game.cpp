#include "app/game.h"

#include "core/developer_switches.h"

namespace app {

Game::Game(engine::EngineSettings settings, engine::EngineServices services)
    : engine_(std::make_unique<engine::Engine>(std::move(settings), services)) {
  RegisterGameComponents(engine_->registry());
  // Silenced from the first line, not only once the developer switches' object wakes.
  if (LogOffBySettings(engine_->settings())) engine_->log().SetEnabled(false);
}

bool Game::Boot(const std::string& scene) {
  engine::World& world = engine_->world();
  if (scene == kFirstScene) return world.LoadScene(scene);
  // A scene opened on its own still runs with the run-wide objects of the loading scene (they
  // persist from their creation); their loading screen then gives it a single load of its own.
  if (!world.LoadScene(kFirstScene)) engine::Log::Warning("The loading scene did not load: " + scene + " runs without it");
  return world.LoadScene(scene);
}

}  // namespace app
