/*
 * Turns text and files into Json, and moves vectors and colours between Json and their structs.
 * LoadJsonFile reads the bytes and leaves the parsing to ParseJson, so both answer failure with a
 * logged warning and nullopt. The from_json converters throw on bad input instead, and FromJson in
 * the header catches that. Warnings go to the current log, so one must be set before anything here
 * fails.
 */
#include "platform/base/json.h"

#include <fstream>
#include <sstream>

namespace engine {

std::optional<Json> ParseJson(std::string_view text, std::string_view what) {
  // The false turns exceptions off: a syntax error gives a discarded value, tested next.
  Json j = Json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded()) {
    Log::Warning(std::string("Malformed JSON in ") + std::string(what));
    return std::nullopt;
  }
  return j;
}

std::optional<Json> LoadJsonFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Warning("Cannot read " + path);
    return std::nullopt;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  return ParseJson(ss.str(), path);
}

void to_json(Json& j, const Vec2& v) { j = Json::array({v.x, v.y}); }
void from_json(const Json& j, Vec2& v) {
  v.x = j.at(0).get<float>();
  v.y = j.at(1).get<float>();
}
void to_json(Json& j, const Vec3& v) { j = Json::array({v.x, v.y, v.z}); }
void from_json(const Json& j, Vec3& v) {
  v.x = j.at(0).get<float>();
  v.y = j.at(1).get<float>();
  // Two elements are enough: [1, 2] reads as z = 0.
  v.z = j.size() > 2 ? j.at(2).get<float>() : 0.0f;
}
void to_json(Json& j, const Color& c) { j = Json::array({c.r, c.g, c.b, c.a}); }

void from_json(const Json& j, Color& c) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    if (s.size() != 7 && s.size() != 9) throw std::invalid_argument("colour must be #rrggbb or #rrggbbaa: " + s);
    if (s[0] != '#') throw std::invalid_argument("colour must start with #: " + s);
    // Each pair of hex digits is scaled to 0..1: "#ff8000" gives 1, 128 / 255 = 0.502 and 0, with
    // alpha 1 as there is no fourth pair.
    auto hex = [&](std::size_t i) { return float(std::stoi(s.substr(i, 2), nullptr, 16)) / 255.0f; };
    c = {hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 1.0f};
    return;
  }
  c.r = j.at(0).get<float>();
  c.g = j.at(1).get<float>();
  c.b = j.at(2).get<float>();
  c.a = j.size() > 3 ? j.at(3).get<float>() : 1.0f;
}

}  // namespace engine
