/*
 * Keeps one factory per type name and runs it anew for each Create, so every caller owns its own
 * component.
 */
#include "platform/scene/component_registry.h"

#include <cassert>

#include "platform/scene/component.h"

namespace engine {

void ComponentRegistry::Add(std::string name, Factory factory) {
  assert(!factories_.count(name) && "a component type is registered once");
  factories_[std::move(name)] = std::move(factory);
}

// The map's transparent std::less<> finds a string_view without building a string.
bool ComponentRegistry::Has(std::string_view name) const { return factories_.find(name) != factories_.end(); }

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
  auto it = factories_.find(name);
  if (it == factories_.end()) return nullptr;
  return it->second();
}

}  // namespace engine
