/*
 * Both functions build the same prefixed key and use the same store, so a value written by one is
 * found by the other. Reading checks the stored type before the value; writing sets the number and
 * then saves.
 */
#include "framework/audio/saved_switch.h"

#include <string>

#include "platform/engine/engine.h"

namespace {
std::string StoredKey(std::string_view key) { return engine::Engine::Current().settings().appId + std::string(key); }
}  // namespace

bool ReadSavedSwitch(std::string_view key, bool defaultValue) {
  engine::PrefStore& store = engine::Engine::Current().obscuredStore();
  std::string stored = StoredKey(key);
  engine::PrefType type = store.TypeOf(stored);
  if (type == engine::PrefType::None) return defaultValue;
  if (type != engine::PrefType::Int) {
    engine::Log::Warning("Saved " + std::string(key) + " is not an on/off value: " +
                         (defaultValue ? "on" : "off") + " is used");
    return defaultValue;
  }
  // Exactly 1 reads as on; a stored 0, 2 or -1 reads as off, whatever the default.
  return store.GetInt(stored, defaultValue ? 1 : 0) == 1;
}

void WriteSavedSwitch(std::string_view key, bool value) {
  engine::PrefStore& store = engine::Engine::Current().obscuredStore();
  store.SetInt(StoredKey(key), value ? 1 : 0);
  store.Save();
}
