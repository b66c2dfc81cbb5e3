/*
 * Packs the scene name, the component registration and the dump hook into one SceneModule; the
 * local DumpJumping stores the game's report under the "jumping" key.
 */
#include "minigames/jumping/module.h"

#include "minigames/jumping/jumping_components.h"
#include "minigames/jumping/jumping_dump.h"

namespace {

void DumpJumping(engine::Json& d) { d["jumping"] = Jumping::DumpJumping(); }

}  // namespace

const SceneModule kJumpingModule{.scene = "GameJumping", .registerComponents = &RegisterJumpingComponents, .dump = &DumpJumping};
