#pragma once

namespace engine {
class ComponentRegistry;
// Registers the engine's own component types (UI, shapes, sound, skeletons) by their file names.
void RegisterPlatformComponents(ComponentRegistry& registry);
}  // namespace engine
