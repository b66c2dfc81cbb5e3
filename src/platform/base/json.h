#pragma once
// JSON for data files and saved records. Json keeps fields in the order they were written,
// so a record serialises its fields in declaration order (the engine's JSON form).
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/log.h"
#include "platform/base/math.h"

namespace engine {

using Json = nlohmann::ordered_json;

// Parses text; logs a warning naming `what` and returns nullopt on malformed input.
std::optional<Json> ParseJson(std::string_view text, std::string_view what = "json");

// Reads a whole file; nullopt (with a warning) when it cannot be read or parsed.
std::optional<Json> LoadJsonFile(const std::string& path);

// Converts JSON to a record; nullopt (with a warning naming `what`) when a field has the wrong type.
template <class T>
std::optional<T> FromJson(const Json& j, std::string_view what = "record") {
  try {
    return j.get<T>();
  } catch (const std::exception& e) {
    Log::Warning(std::string("Bad ") + std::string(what) + ": " + e.what());
    return std::nullopt;
  }
}

template <class T>
std::string ToJsonString(const T& value) {
  return Json(value).dump();
}

void to_json(Json& j, const Vec2& v);
void from_json(const Json& j, Vec2& v);
void to_json(Json& j, const Vec3& v);
void from_json(const Json& j, Vec3& v);
void to_json(Json& j, const Color& c);
// Accepts [r,g,b], [r,g,b,a] (0..1) or "#rrggbb" / "#rrggbbaa".
void from_json(const Json& j, Color& c);

}  // namespace engine

// Declares to_json/from_json for a plain record over engine::Json, fields in the order given.
// Missing fields keep their defaults.
#define PURR_JSON_RECORD(Type, ...)                                                         \
  inline void to_json(::engine::Json& nlohmann_json_j, const Type& nlohmann_json_t) {       \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                \
  }                                                                                         \
  inline void from_json(const ::engine::Json& nlohmann_json_j, Type& nlohmann_json_t) {     \
    Type nlohmann_json_default_obj;                                                         \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, __VA_ARGS__)) \
  }
