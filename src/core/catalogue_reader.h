#pragma once
// Reading editor data files: typed fields with a readable complaint for each thing that is
// wrong, so a bad catalogue is reported entry by entry instead of failing as a whole.
#include <optional>
#include <string>
#include <vector>

#include "core/food.h"
#include "platform/base/json.h"

using Problems = std::vector<std::string>;

class CatalogueReader {
 public:
  explicit CatalogueReader(Problems& problems) : _problems(problems) {}

  // The file's top-level object; null (with a problem) when it is missing, unreadable or not an object.
  std::optional<engine::Json> ReadFile(const std::string& path);
  // The list under `key` of `obj`; an empty list (with a problem) when it is missing or not a list.
  const engine::Json& List(const engine::Json& obj, const char* key, const std::string& where);

  bool String(const engine::Json& obj, const char* key, std::string& out, const std::string& where);
  bool Int(const engine::Json& obj, const char* key, int& out, const std::string& where);
  bool Float(const engine::Json& obj, const char* key, float& out, const std::string& where);
  bool Bool(const engine::Json& obj, const char* key, bool& out, const std::string& where);
  // A price {"Type": "Coin" | "Gem" | "Ads", "Value": n}, n >= 0 (> 0 for coins and gems).
  bool Price(const engine::Json& obj, const char* key, DataStateLocked& out, const std::string& where);

  void Fail(const std::string& where, const std::string& message);

 private:
  Problems& _problems;
};

// Reads the catalogue file at `path` and parses it with `parse(json, problems)`; an unreadable
// file gives `fallback`.
template <class Parse, class T>
T LoadCatalogue(const std::string& path, Problems& problems, Parse parse, T fallback) {
  CatalogueReader in(problems);
  auto file = in.ReadFile(path);
  if (!file) return fallback;
  return parse(*file, problems);
}

// Writes each problem to the log as an error naming the catalogue.
void LogProblems(const std::string& what, const Problems& problems);
