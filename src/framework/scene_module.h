#pragma once
// What one scene library gives the app: the scene it makes, its component types and its sections
// of the driver's dump. Each library exports one (its module.h); the app walks the list of them in
// app/scene_modules.cpp.
#include <string_view>

#include "platform/base/json.h"

namespace engine {
class ComponentRegistry;
}

struct SceneModule {
  // The scene it makes, as `sceneNames` and --scene name it (its file is assets/scenes/NAME.json).
  std::string_view scene;
  // Registers its component types by the names scene files use; null when it has none.
  void (*registerComponents)(engine::ComponentRegistry& registry) = nullptr;
  // Adds its sections to the dump object; null when it has none.
  void (*dump)(engine::Json& dump) = nullptr;
};
