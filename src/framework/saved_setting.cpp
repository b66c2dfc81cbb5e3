#include "framework/saved_setting.h"

#include "platform/engine/engine.h"

namespace saved_setting {

std::string StoredKey(std::string_view key) { return engine::Engine::Current().settings().appId + std::string(key); }

int GetInt(std::string_view key, int defaultValue) {
  return engine::Engine::Current().obscuredStore().GetInt(StoredKey(key), defaultValue);
}

void SetInt(std::string_view key, int value) {
  auto& store = engine::Engine::Current().obscuredStore();
  store.SetInt(StoredKey(key), value);
  store.Save();
}

}  // namespace saved_setting
