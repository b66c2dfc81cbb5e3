#pragma once
namespace engine {
class ComponentRegistry;
}

// The jumping game's component types, by the names its scene file uses.
void RegisterJumpingComponents(engine::ComponentRegistry& registry);
