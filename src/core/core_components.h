#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers the game-state component types by the names scene files use.
void RegisterCoreComponents(engine::ComponentRegistry& registry);
