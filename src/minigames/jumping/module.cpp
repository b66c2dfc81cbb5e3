#include "minigames/jumping/module.h"

const SceneModule kJumpingModule{.scene = "GameJumping"};
