#include "app/game.h"

#include "core/developer_switches.h"
#include "framework/loading/run_wide.h"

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
  // A scene opened on its own runs with the loading scene's objects, whose loading screen gives
  // it a single load of its own, and with every run-wide object, the services included, made
  // before it as they are when the boot reaches it.
  if (!world.LoadScene(kFirstScene)) engine::Log::Warning("The loading scene did not load: " + scene + " runs without it");
  PlaceRunWide(world, RunWidePart::All);
  return world.LoadScene(scene);
}

}  // namespace app
