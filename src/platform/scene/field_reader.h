#pragma once
// Reads a component's declared fields from its entry in a scene or template file. References
// are resolved after the whole file is built, so an object may refer to one that comes later.
// Keys of the entry that no field declares are reported by ReportUnknown.
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "platform/scene/fields.h"

namespace engine {

class FieldReader final : public FieldVisitor {
 public:
  using Resolver = std::function<Object*(std::string_view path)>;
  using Defer = std::function<void(std::function<void()>)>;

  // `defer` queues work until every object exists; without it references resolve at once.
  FieldReader(const Json& fields, Object& self, Resolver resolve, Defer defer = {})
      : FieldVisitor(self, true), fields_(fields), resolve_(std::move(resolve)), defer_(std::move(defer)) {}

  // Warns "Unknown field PATH.KEY in WHAT" for each key of the entry that no field asked for
  // ("type" and "enabled" belong to the entry itself).
  void ReportUnknown(std::string_view what) const;

 protected:
  const Json* In(std::string_view name) override;
  void Out(std::string_view, Json) override {}
  void Later(std::string path, std::function<void(Object*, const std::string&)> assign) override;

 private:
  const Json& fields_;
  Resolver resolve_;
  Defer defer_;
  std::set<std::string, std::less<>> declared_;
};

}  // namespace engine
