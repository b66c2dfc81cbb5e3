#include "world/module.h"

const SceneModule kWorldModule{.scene = "World"};
