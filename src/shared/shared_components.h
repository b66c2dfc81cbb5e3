#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers the component types every scene may use (the currency bar, the cat's body, …) by
// the names scene files use.
void RegisterSharedComponents(engine::ComponentRegistry& registry);
