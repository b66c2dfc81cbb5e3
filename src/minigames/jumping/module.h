#pragma once
#include "framework/scene_module.h"

// The jumping game. For now its scene is a placeholder that leads back home.
extern const SceneModule kJumpingModule;
