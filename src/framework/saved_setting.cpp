/*
 * Reads and writes whole-number and on/off settings in the obscured store. Both getters go through
 * WholeNumberKey, which checks the stored type before a value is read, and SetBool writes through
 * SetInt.
 */
#include "framework/saved_setting.h"

#include "platform/engine/engine.h"

namespace saved_setting {

namespace {

// The stored key when it holds a whole number; empty when absent or damaged (warned).
std::string WholeNumberKey(std::string_view key, const std::string& fallback) {
  engine::PrefStore& store = engine::Engine::Current().obscuredStore();
  std::string stored = StoredKey(key);
  engine::PrefType type = store.TypeOf(stored);
  // An absent key is the normal first-run case, so it gives no warning.
  if (type == engine::PrefType::None) return {};
  if (type != engine::PrefType::Int) {
    engine::Log::Warning("Saved " + std::string(key) + " is not a whole number: " + fallback + " is used");
    return {};
  }
  return stored;
}

}  // namespace

// The identifier is joined without a separator: "game" and "lang" give "gamelang".
std::string StoredKey(std::string_view key) { return engine::Engine::Current().settings().appId + std::string(key); }

int GetInt(std::string_view key, int defaultValue) {
  std::string stored = WholeNumberKey(key, std::to_string(defaultValue));
  if (stored.empty()) return defaultValue;
  return engine::Engine::Current().obscuredStore().GetInt(stored, defaultValue);
}

void SetInt(std::string_view key, int value) {
  auto& store = engine::Engine::Current().obscuredStore();
  store.SetInt(StoredKey(key), value);
  store.Save();
}

bool GetBool(std::string_view key, bool defaultValue) {
  // "on" and "off" serve only as the warning's wording for the default.
  std::string stored = WholeNumberKey(key, defaultValue ? "on" : "off");
  if (stored.empty()) return defaultValue;
  // Only 1 means on; a stored 2 reads as off even when the default is on.
  return engine::Engine::Current().obscuredStore().GetInt(stored, defaultValue ? 1 : 0) == 1;
}

void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

}  // namespace saved_setting
