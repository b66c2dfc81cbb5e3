#include "app/game.h"

#include "core/developer_switches.h"

namespace app {

Game::Game(engine::EngineSettings settings, engine::EngineServices services)
    : engine_(std::make_unique<engine::Engine>(std::move(settings), services)) {
  RegisterGameComponents(engine_->registry());
  // Silenced from the first line, not only once the developer switches' object wakes.
  if (LogOffBySettings(engine_->settings())) engine_->log().SetEnabled(false);
}

bool Game::Boot(const std::string& scene) { return engine_->world().LoadScene(scene); }

}  // namespace app
