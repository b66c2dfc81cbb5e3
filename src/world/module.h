#pragma once
#include "framework/scene_module.h"

// The town map: the houses that open the shops, the bank and the mini-game menu, the way home
// and to the hospital, and the settings.
extern const SceneModule kWorldModule;
