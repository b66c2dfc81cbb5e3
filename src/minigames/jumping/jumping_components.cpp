/*
 * Ties each of the four Jumping component classes to a string in the registry; a string changed
 * here has to change in the scene file too, while the class behind it can be renamed freely.
 */
#include "minigames/jumping/jumping_components.h"

#include "minigames/jumping/game_controller.h"
#include "minigames/jumping/item.h"
#include "minigames/jumping/play_area.h"
#include "minigames/jumping/scrolling_background.h"
#include "platform/scene/component_registry.h"

// Prefixed: the names are shared by every scene's file.
void RegisterJumpingComponents(engine::ComponentRegistry& registry) {
  registry.Register<Jumping::GameController>("JumpingGameController");
  registry.Register<Jumping::Item>("JumpingItem");
  registry.Register<Jumping::PlayArea>("JumpingPlayArea");
  registry.Register<Jumping::ScrollingBackground>("JumpingBackground");
}
