/*
 * Checks the fields of parsed JSON for type and range, and turns whatever is wrong into a line of
 * text in a problem list that the caller owns. ReadFile yields the top-level object, List picks an
 * array from it, and the typed readers take single fields, with Price built on String and Int. A
 * typed reader returns true once it has written its result; on failure it returns false and leaves
 * the output as it was, so a caller can go on to the next field and gather several problems in one
 * pass.
 */
#include "core/catalogue_reader.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>

#include "platform/base/log.h"

namespace {
// List returns a reference, so its failure path needs an object that outlives the call.
const engine::Json kEmptyList = engine::Json::array();
}

void CatalogueReader::Fail(const std::string& where, const std::string& message) {
  _problems.push_back(where.empty() ? message : where + ": " + message);
}

std::optional<engine::Json> CatalogueReader::ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Fail("", "cannot read " + path);
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  // The last argument turns parse exceptions off; bad text comes back as a discarded value, tested
  // next.
  engine::Json j = engine::Json::parse(text.str(), nullptr, false);
  if (j.is_discarded()) {
    Fail("", path + " is not valid JSON");
    return std::nullopt;
  }
  if (!j.is_object()) {
    Fail("", path + " does not hold a JSON object");
    return std::nullopt;
  }
  return j;
}

const engine::Json& CatalogueReader::List(const engine::Json& obj, const char* key, const std::string& where) {
  // On success the result points into `obj`, which must therefore outlive it.
  if (obj.is_object() && obj.contains(key) && obj[key].is_array()) return obj[key];
  Fail(where, std::string("\"") + key + "\" must be a list");
  return kEmptyList;
}

bool CatalogueReader::String(const engine::Json& obj, const char* key, std::string& out, const std::string& where) {
  // The presence test comes first because indexing a const object with an absent key is not
  // allowed.
  if (!obj.contains(key) || !obj[key].is_string() || obj[key].get<std::string>().empty()) {
    Fail(where, std::string("\"") + key + "\" must be a non-empty text");
    return false;
  }
  out = obj[key].get<std::string>();
  return true;
}

bool CatalogueReader::Int(const engine::Json& obj, const char* key, int& out, const std::string& where) {
  // A number written as 5.0 is stored as floating point and is refused here.
  if (!obj.contains(key) || !obj[key].is_number_integer()) {
    Fail(where, std::string("\"") + key + "\" must be a whole number");
    return false;
  }
  auto v = obj[key].get<long long>();
  // Checked at 64 bits before narrowing, so 3000000000 is reported instead of turning into some
  // other int.
  if (v < INT32_MIN || v > INT32_MAX) {
    Fail(where, std::string("\"") + key + "\" is out of range");
    return false;
  }
  out = int(v);
  return true;
}

bool CatalogueReader::Float(const engine::Json& obj, const char* key, float& out, const std::string& where) {
  if (!obj.contains(key) || !obj[key].is_number()) {
    Fail(where, std::string("\"") + key + "\" must be a number");
    return false;
  }
  float v = obj[key].get<float>();
  // A value such as 1e39 fits a double but becomes infinite as a float.
  if (!std::isfinite(v)) {
    Fail(where, std::string("\"") + key + "\" must be finite");
    return false;
  }
  out = v;
  return true;
}

bool CatalogueReader::Bool(const engine::Json& obj, const char* key, bool& out, const std::string& where) {
  if (!obj.contains(key) || !obj[key].is_boolean()) {
    Fail(where, std::string("\"") + key + "\" must be true or false");
    return false;
  }
  out = obj[key].get<bool>();
  return true;
}

bool CatalogueReader::Price(const engine::Json& obj, const char* key, DataStateLocked& out, const std::string& where) {
  if (!obj.contains(key) || !obj[key].is_object()) {
    Fail(where, std::string("\"") + key + "\" must be a price {\"Type\", \"Value\"}");
    return false;
  }
  const engine::Json& p = obj[key];
  std::string type;
  int value = 0;
  std::string at = where + "." + key;
  // Both fields are read before either result is tested, so a price with two bad fields gets two
  // complaints.
  bool typed = String(p, "Type", type, at);
  bool valued = Int(p, "Value", value, at);
  if (!typed || !valued) return false;
  auto t = ParseLockedType(type);
  if (!t) {
    Fail(at, "\"Type\" must be Coin, Gem or Ads, not \"" + type + "\"");
    return false;
  }
  // Ads with 0 passes, Coin with 0 fails, and -1 fails for every type.
  if (value < 0 || (value == 0 && *t != LockedType::Ads)) {
    Fail(at, "a coin or gem price must be above 0, and no price below 0");
    return false;
  }
  out = {*t, value};
  return true;
}

void LogProblems(const std::string& what, const Problems& problems) {
  for (const auto& p : problems) engine::Log::Error(what + ": " + p);
}
