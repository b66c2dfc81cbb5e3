/*
 * Takes a snapshot of the town without changing it, from the controller's own references and each
 * house's animation state.
 */
#include "world/world_dump.h"

#include "framework/skeletal_widgets.h"
#include "platform/scene/object.h"
#include "world/world_controller.h"

namespace {

// An object under a hidden parent counts as not shown, and so does an unset reference.
bool Shown(const engine::Ref<engine::Object>& ref) {
  const engine::Object* o = ref.Get();
  return o && o->activeInHierarchy();
}

}  // namespace

engine::Json DumpTown() {
  const WorldController* town = WorldController::Instance;
  if (!town) return nullptr;
  engine::Json houses = engine::Json::array();
  for (const engine::Ref<engine::Object>& ref : town->animations) {
    engine::Object* house = ref.Get();
    if (!house) continue;
    // A house with no skeleton or nothing on track 0 keeps these defaults; an unset reference gets
    // no entry.
    engine::Json h = {{"name", house->name}, {"clip", nullptr}, {"done", false}};
    if (engine::AnimationState* state = SkeletonStateOf(*house))
      if (auto entry = state->GetCurrent(0)) {
        h["clip"] = entry->Name();
        h["done"] = entry->IsComplete();
      }
    houses.push_back(h);
  }
  return {{"map", Shown(town->map)},
          {"info", Shown(town->info)},
          {"houses", houses},
          {"hospitalLocked", Shown(town->hospitalLock)}};
}
