#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers the framework's component types by their scene-file names.
void RegisterFrameworkComponents(engine::ComponentRegistry& registry);
