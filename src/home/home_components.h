#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers the home scene's component types by the names scene files use.
void RegisterHomeComponents(engine::ComponentRegistry& registry);
