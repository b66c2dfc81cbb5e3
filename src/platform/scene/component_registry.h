#pragma once
// Maps the type names written in scene and template files to component factories. Each
// subsystem registers its component types once, at engine start.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Component;

class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;

  template <class T>
  void Register(std::string name) {
    Add(std::move(name), [] { return std::unique_ptr<Component>(new T()); });
  }
  void Add(std::string name, Factory factory);
  bool Has(std::string_view name) const;
  // Null when the name is unknown.
  std::unique_ptr<Component> Create(std::string_view name) const;

 private:
  std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace engine
