#pragma once
#include "framework/scene_module.h"

// The jumping game: the cat climbs a tower of steps, one tap a step, to the side tapped.
extern const SceneModule kJumpingModule;
