#pragma once
// One run of the game: the engine with every subsystem's components registered, booted into
// the first scene (or a scene chosen on the command line). The window and the headless driver
// both play through this.
#include <memory>
#include <string>

#include "platform/engine/engine.h"

namespace app {

inline constexpr const char* kFirstScene = "Loading";

class Game {
 public:
  Game(engine::EngineSettings settings, engine::EngineServices services);
  engine::Engine& engine() { return *engine_; }
  // Creates the first scene; false (with a warning) when it cannot be loaded.
  bool Boot(const std::string& scene = kFirstScene);

 private:
  std::unique_ptr<engine::Engine> engine_;
};

// Registers every component type the scene files may name.
void RegisterGameComponents(engine::ComponentRegistry& registry);

}  // namespace app
