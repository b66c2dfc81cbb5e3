#pragma once
// Writes a component's declared fields out as one JSON object, in declaration order:
// references as paths, enumerations by name where the declaration names them.
#include "platform/scene/fields.h"

namespace engine {

class FieldWriter final : public FieldVisitor {
 public:
  explicit FieldWriter(Object& self) : FieldVisitor(self, false) {}
  const Json& result() const { return out_; }

 protected:
  const Json* In(std::string_view) override { return nullptr; }
  void Out(std::string_view name, Json value) override { out_[std::string(name)] = std::move(value); }
  void Later(std::string, std::function<void(Object*, const std::string&)>) override {}

 private:
  Json out_ = Json::object();
};

// The fields of `component` as JSON, the form a scene file gives them in.
Json WriteFields(Component& component);

}  // namespace engine
