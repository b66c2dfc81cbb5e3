/*
 * Ties the names "GameManager" and "RootManager" to their component types in the given registry.
 */
#include "core/core_components.h"

#include "core/game_manager.h"
#include "core/root_manager.h"
#include "platform/scene/component_registry.h"

void RegisterCoreComponents(engine::ComponentRegistry& registry) {
  registry.Register<GameManager>("GameManager");
  registry.Register<RootManager>("RootManager");
}
