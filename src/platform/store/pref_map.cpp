/*
 * Looks up and changes the values of one in-memory map. The typed getters go through Find and then
 * ask the variant for exactly their type, with no conversion: a stored float 3.0 read through
 * GetInt gives the default, just as a missing key does.
 */
#include "platform/store/pref_map.h"

#include <utility>

namespace engine {

const PrefValue* PrefMap::Find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

int PrefMap::GetInt(std::string_view key, int defaultValue) const {
  const PrefValue* v = Find(key);
  const int* i = v ? std::get_if<int>(v) : nullptr;
  return i ? *i : defaultValue;
}

float PrefMap::GetFloat(std::string_view key, float defaultValue) const {
  const PrefValue* v = Find(key);
  const float* f = v ? std::get_if<float>(v) : nullptr;
  return f ? *f : defaultValue;
}

std::string PrefMap::GetString(std::string_view key, std::string_view defaultValue) const {
  const PrefValue* v = Find(key);
  const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
  return s ? *s : std::string(defaultValue);
}

void PrefMap::Set(std::string_view key, PrefValue value) {
  // The lookup takes the view as it is, so overwriting builds no key string; the new value may
  // also change the key's type.
  auto it = values_.find(key);
  if (it != values_.end()) {
    it->second = std::move(value);
    return;
  }
  values_.emplace(std::string(key), std::move(value));
}

void PrefMap::Erase(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

}  // namespace engine
