/*
 * Scans the world's components for the first GameController not yet destroyed and returns that
 * controller's own Dump(), so the controller decides what is reported.
 */
#include "minigames/jumping/jumping_dump.h"

#include <vector>

#include "minigames/jumping/game_controller.h"
#include "platform/engine/engine.h"

namespace Jumping {

engine::Json DumpJumping() {
  std::vector<engine::Component*> all;
  engine::Engine::Current().world().CollectAll(all);
  for (engine::Component* c : all)
    if (auto* game = dynamic_cast<GameController*>(c); game && !game->IsDestroyed()) return game->Dump();
  return nullptr;
}

}  // namespace Jumping
