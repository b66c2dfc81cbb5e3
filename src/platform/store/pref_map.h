#pragma once
// The typed key-value map every preference store reads from: one int, float or string per key.
// Reading a key as a type other than the one it holds gives the caller's default.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using PrefValue = std::variant<int, float, std::string>;

class PrefMap {
 public:
  using Entries = std::map<std::string, PrefValue, std::less<>>;

  bool Has(std::string_view key) const { return values_.find(key) != values_.end(); }
  const PrefValue* Find(std::string_view key) const;
  int GetInt(std::string_view key, int defaultValue) const;
  float GetFloat(std::string_view key, float defaultValue) const;
  std::string GetString(std::string_view key, std::string_view defaultValue) const;

  void Set(std::string_view key, PrefValue value);
  void Erase(std::string_view key);
  void Clear() { values_.clear(); }

  std::size_t Size() const { return values_.size(); }
  const Entries& All() const { return values_; }

 private:
  Entries values_;
};

}  // namespace engine
