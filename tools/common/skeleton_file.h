#pragma once
// What the skeleton generators share: reading where a picture sits from its viewBox, and writing
// the skeleton JSON with short arrays and objects kept on one line, so keys read one per line.
#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "platform/base/json.h"

namespace skeleton_file {

// The picture's viewBox in skeleton space (y up, where SVG's runs down); false when it has none.
inline bool ReadViewBox(const std::string& file, float& x0, float& y0, float& x1, float& y1) {
  std::ifstream in(file);
  if (!in) return false;
  std::stringstream ss;
  ss << in.rdbuf();
  std::smatch m;
  std::string text = ss.str();
  static const std::regex kViewBox(R"re(viewBox="\s*([-\d.]+)[\s,]+([-\d.]+)[\s,]+([-\d.]+)[\s,]+([-\d.]+)\s*")re");
  if (!std::regex_search(text, m, kViewBox)) return false;
  float x = std::stof(m[1]), y = std::stof(m[2]), w = std::stof(m[3]), h = std::stof(m[4]);
  if (w <= 0 || h <= 0) return false;
  x0 = x;
  y0 = -(y + h);
  x1 = x + w;
  y1 = -y;
  return true;
}

namespace detail {

// Whole numbers print without a trailing ".0".
inline std::string Scalar(const engine::Json& j) {
  if (j.is_number_float()) {
    double v = j.get<double>();
    if (v == std::floor(v) && std::fabs(v) < 1e9) return std::to_string((long long)v);
  }
  return j.dump();
}

inline bool Short(const engine::Json& j) { return !j.is_structured() || j.dump().size() <= 96; }

inline std::string Inline(const engine::Json& j) {
  if (!j.is_structured()) return Scalar(j);
  std::string s = j.is_object() ? "{ " : "[ ";
  bool first = true;
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (!first) s += ", ";
    first = false;
    if (j.is_object()) s += engine::Json(it.key()).dump() + ": ";
    s += Inline(*it);
  }
  if (first) return j.is_object() ? "{}" : "[]";
  return s + (j.is_object() ? " }" : " ]");
}

}  // namespace detail

inline std::string Pretty(const engine::Json& j, int indent = 0) {
  if (detail::Short(j)) return detail::Inline(j);
  std::string pad(std::size_t(indent + 2), ' ');
  std::string s = j.is_object() ? "{\n" : "[\n";
  bool first = true;
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (!first) s += ",\n";
    first = false;
    s += pad;
    if (j.is_object()) s += engine::Json(it.key()).dump() + ": ";
    s += Pretty(*it, indent + 2);
  }
  return s + "\n" + std::string(std::size_t(indent), ' ') + (j.is_object() ? "}" : "]");
}

}  // namespace skeleton_file
