#pragma once
#include "framework/scene_module.h"

// The hand-washing game, opened from the bathroom's sink or alone as the scene WashHand.
extern const SceneModule kHandwashModule;
