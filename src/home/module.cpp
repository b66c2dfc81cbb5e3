/*
 * Ties the scene's name to its component registration and to a dump that puts what each part
 * reports under a key of its own.
 */
#include "home/module.h"

#include "home/home_components.h"
#include "home/home_dump.h"

namespace {

void DumpHome(engine::Json& d) {
  d["room"] = Home::DumpRoom();
  d["cat"] = Home::DumpHomeCat();
  d["overlay"] = Home::DumpTutorial();
  d["kitchen"] = Home::DumpKitchen();
  d["bath"] = Home::DumpBath();
  d["bed"] = Home::DumpBed();
  d["profile"] = Home::DumpProfile();
}

}  // namespace

const SceneModule kHomeModule{.scene = "Home", .registerComponents = &RegisterHomeComponents, .dump = &DumpHome};
