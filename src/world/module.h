#pragma once
#include "framework/scene_module.h"

// The town map. For now its scene is a placeholder that leads back home.
extern const SceneModule kWorldModule;
