#pragma once
// Maps the type names written in scene and template files to component factories. Each
// subsystem registers its component types once, at engine start.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace engine {

class Component;

class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;

  // T's per-frame phases are found here, once per type, so its components join only the
  // frame lists they need.
  template <class T>
  void Register(std::string name) {
    Add(std::move(name), [] {
      auto c = std::make_unique<T>();
      c->phases_ = PhasesOf<T>();
      return std::unique_ptr<Component>(std::move(c));
    });
  }
  void Add(std::string name, Factory factory);
  bool Has(std::string_view name) const;
  // Null when the name is unknown.
  std::unique_ptr<Component> Create(std::string_view name) const;

 private:
  std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace engine
