#pragma once
#include "framework/scene_module.h"

// The home scene: its rooms, cat, display, profile and tutorial.
extern const SceneModule kHomeModule;
