/*
 * Reads single JSON fields for the skeleton loader and turns bad input into a logged warning plus
 * a default value. The typed readers share one path: find the key, return the fallback silently
 * when it is absent, check the type, and only then convert. Whether a fallback is acceptable is
 * left to the caller, which may still reject the file, as the loader does for an empty name.
 */
#include "platform/skeleton/skeleton_json_reader.h"

#include "platform/base/log.h"

namespace engine {

void SkeletonJsonReader::Warn(const std::string& where, const std::string& message) const {
  Log::Warning("Skeleton " + name_ + ": " + where + ": " + message);
}

void SkeletonJsonReader::CheckKeys(const Json& object, std::initializer_list<std::string_view> allowed,
                                   const std::string& where) const {
  // A value without keys has nothing to compare, so a wrong type gives no warning from here.
  if (!object.is_object()) return;
  for (const auto& item : object.items()) {
    const std::string& key = item.key();
    if (IsComment(key)) continue;
    bool known = false;
    for (std::string_view a : allowed) known = known || key == a;
    if (!known) Warn(where, "unknown field '" + key + "' ignored");
  }
}

float SkeletonJsonReader::Number(const Json& object, std::string_view key, float fallback,
                                 const std::string& where) const {
  auto it = object.find(key);
  if (it == object.end()) return fallback;
  // Whole numbers pass too, so 3 reads as 3.0f. A null is present but not a number, so it warns.
  if (!it->is_number()) {
    Warn(where, "'" + std::string(key) + "' must be a number");
    return fallback;
  }
  return it->get<float>();
}

int SkeletonJsonReader::Integer(const Json& object, std::string_view key, int fallback, const std::string& where) const {
  auto it = object.find(key);
  if (it == object.end()) return fallback;
  // Stricter than Number: 2.0 is held as a floating-point value and is refused, although it is
  // whole.
  if (!it->is_number_integer()) {
    Warn(where, "'" + std::string(key) + "' must be a whole number");
    return fallback;
  }
  return it->get<int>();
}

std::string SkeletonJsonReader::String(const Json& object, std::string_view key, const std::string& fallback,
                                       const std::string& where) const {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return fallback;
  if (!it->is_string()) {
    Warn(where, "'" + std::string(key) + "' must be a string");
    return fallback;
  }
  return it->get<std::string>();
}

Color SkeletonJsonReader::ColorField(const Json& object, std::string_view key, Color fallback,
                                     const std::string& where) const {
  auto it = object.find(key);
  if (it == object.end()) return fallback;
  auto color = FromJson<Color>(*it, "colour");
  if (!color) {
    Warn(where, "'" + std::string(key) + "' must be \"#rrggbb\", \"#rrggbbaa\" or [r, g, b(, a)] in 0..1");
    return fallback;
  }
  return *color;
}

}  // namespace engine
