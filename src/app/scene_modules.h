#pragma once
// The scene libraries the game is made of, each by the module it exports.
#include <span>

#include "framework/scene_module.h"

namespace app {

std::span<const SceneModule* const> SceneModules();

}  // namespace app
