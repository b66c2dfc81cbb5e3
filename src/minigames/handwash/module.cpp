/*
 * Hands the scene framework one record tying the scene WashHand to its component registration and
 * its state dump.
 */
#include "minigames/handwash/module.h"

#include "minigames/handwash/handwash_components.h"
#include "minigames/handwash/handwash_dump.h"

namespace {

void DumpHandwash(engine::Json& d) { d["washHand"] = Handwash::DumpWashHand(); }

}  // namespace

const SceneModule kHandwashModule{.scene = "WashHand", .registerComponents = &RegisterHandwashComponents, .dump = &DumpHandwash};
