#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers the hand-washing game's component types by the names scene files use.
void RegisterHandwashComponents(engine::ComponentRegistry& registry);
