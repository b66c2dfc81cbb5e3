#pragma once
// Field reading for the skeleton loader: every problem becomes a warning that names the
// skeleton and the item, and the field falls back to its default.
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/base/json.h"
#include "platform/base/math.h"

namespace engine {

class SkeletonJsonReader {
 public:
  explicit SkeletonJsonReader(std::string skeletonName) : name_(std::move(skeletonName)) {}

  const std::string& SkeletonName() const { return name_; }
  void Warn(const std::string& where, const std::string& message) const;

  // Keys starting with "//" are comments for the author and always ignored.
  static bool IsComment(std::string_view key) { return key.substr(0, 2) == "//"; }
  // Warns about keys outside `allowed`: usually a misspelt field that would silently do nothing.
  void CheckKeys(const Json& object, std::initializer_list<std::string_view> allowed, const std::string& where) const;

  float Number(const Json& object, std::string_view key, float fallback, const std::string& where) const;
  int Integer(const Json& object, std::string_view key, int fallback, const std::string& where) const;
  // A string field; null and absence both give `fallback`.
  std::string String(const Json& object, std::string_view key, const std::string& fallback,
                     const std::string& where) const;
  Color ColorField(const Json& object, std::string_view key, Color fallback, const std::string& where) const;

 private:
  std::string name_;
};

}  // namespace engine
