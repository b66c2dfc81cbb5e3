#include "core/my_pref.h"

#include "platform/engine/engine.h"

namespace {
engine::PrefStore& Store() { return engine::Engine::Current().obscuredStore(); }
}  // namespace

std::string MyPref::StoredKey(std::string_view key) {
  std::string k = engine::Engine::Current().settings().appId;
  k += key;
  return k;
}

bool MyPref::HasKey(std::string_view key) { return Store().HasKey(StoredKey(key)); }

int MyPref::GetInt(std::string_view key, int defaultValue) { return Store().GetInt(StoredKey(key), defaultValue); }

void MyPref::SetInt(std::string_view key, int value) {
  Store().SetInt(StoredKey(key), value);
  Store().Save();
}

float MyPref::GetFloat(std::string_view key, float defaultValue) {
  return Store().GetFloat(StoredKey(key), defaultValue);
}

void MyPref::SetFloat(std::string_view key, float value) {
  Store().SetFloat(StoredKey(key), value);
  Store().Save();
}

std::string MyPref::GetString(std::string_view key, std::string_view defaultValue) {
  return Store().GetString(StoredKey(key), defaultValue);
}

void MyPref::SetString(std::string_view key, std::string_view value) {
  Store().SetString(StoredKey(key), value);
  Store().Save();
}

bool MyPref::GetBool(std::string_view key, bool defaultValue) {
  return Store().GetInt(StoredKey(key), defaultValue ? 1 : 0) == 1;
}

void MyPref::SetBool(std::string_view key, bool value) { Store().SetInt(StoredKey(key), value ? 1 : 0); }

void MyPref::Delete(std::string_view key) { Store().DeleteKey(StoredKey(key)); }

void MyPref::DeleteAll() { Store().DeleteAll(); }
