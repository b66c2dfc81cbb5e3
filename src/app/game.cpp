#include "app/game.h"

namespace app {

Game::Game(engine::EngineSettings settings, engine::EngineServices services)
    : engine_(std::make_unique<engine::Engine>(std::move(settings), services)) {
  RegisterGameComponents(engine_->registry());
}

bool Game::Boot(const std::string& scene) { return engine_->world().LoadScene(scene); }

}  // namespace app
