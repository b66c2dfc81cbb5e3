#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers the town map's component types by the names scene files use.
void RegisterWorldComponents(engine::ComponentRegistry& registry);
