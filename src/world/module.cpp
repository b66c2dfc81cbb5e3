/*
 * Describes the town scene to the framework: its name, its component registration and its dump.
 */
#include "world/module.h"

#include "world/world_components.h"
#include "world/world_dump.h"

namespace {

void DumpWorld(engine::Json& d) { d["town"] = DumpTown(); }

}  // namespace

const SceneModule kWorldModule{.scene = "World", .registerComponents = &RegisterWorldComponents, .dump = &DumpWorld};
