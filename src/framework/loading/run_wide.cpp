/*
 * Reads a template file with two lists of entries and instantiates those that the requested part
 * covers, marking each new object persistent. An entry is skipped when a persistent top-level
 * object already bears its name, so the name serves as its identity. The component at the end does
 * this for its own part when it wakes.
 */
#include "framework/loading/run_wide.h"

#include <optional>
#include <string>

#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace {

constexpr const char* kTemplate = "prefabs/RunWide.json";

// The name the entry's object will have: its own, else its template's.
std::string EntryName(const engine::World& world, const engine::Json& entry) {
  if (auto it = entry.find("name"); it != entry.end() && it->is_string()) return it->get<std::string>();
  auto it = entry.find("prefab");
  if (it == entry.end() || !it->is_string()) return "";
  // The prefab file is read here just to learn the name, so that the check can be made before
  // anything is instantiated.
  std::optional<engine::Json> base = engine::LoadJsonFile(world.AssetDir() + "/prefabs/" + it->get<std::string>() + ".json");
  if (!base || !base->is_object()) return "";
  auto name = base->find("name");
  return name != base->end() && name->is_string() ? name->get<std::string>() : "";
}

bool Exists(const engine::World& world, const std::string& name) {
  // An object of the same name that is not persistent does not count, and neither does one below
  // the top level.
  for (engine::Object* o : world.TopLevel())
    if (o->name == name && world.IsPersistent(*o)) return true;
  return false;
}

void PlaceList(engine::World& world, const engine::Json& file, const char* key) {
  auto list = file.find(key);
  if (list == file.end() || !list->is_array()) {
    engine::Log::Warning(std::string("The run-wide template ") + kTemplate + " has no \"" + key + "\" list");
    return;
  }
  for (const engine::Json& entry : *list) {
    if (Exists(world, EntryName(world, entry))) continue;
    // Marked at once, so a later entry with the same name is already found by Exists and left out.
    if (engine::Object* o = world.Instantiate(entry)) world.MarkPersistent(*o);
  }
}

}  // namespace

void PlaceRunWide(engine::World& world, RunWidePart part) {
  std::optional<engine::Json> file = engine::LoadJsonFile(world.AssetDir() + "/" + kTemplate);
  if (!file || !file->is_object()) {
    engine::Log::Warning(std::string("The run-wide template ") + kTemplate + " is missing or garbled");
    return;
  }
  // Each test excludes the opposite part, so All passes both and places the objects before the
  // services.
  if (part != RunWidePart::Services) PlaceList(world, *file, "objects");
  if (part != RunWidePart::Objects) PlaceList(world, *file, "services");
}

// The names stand in the order of the enum values 0, 1 and 2.
void RunWide::Fields(engine::FieldVisitor& v) { v.Field("part", part, {"Objects", "Services", "All"}); }

void RunWide::Awake() { PlaceRunWide(gameObject().world(), part); }
