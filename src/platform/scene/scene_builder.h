#pragma once
// Turns scene and template data into objects: creates each object, its components through the
// registry, reads their editor fields, then resolves references once everything exists.
// Lifecycle hooks are held back until the caller activates the result.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/json.h"

namespace engine {

class Object;
class World;

class SceneBuilder {
 public:
  // `what` names the source in warnings ("scene Home", "template PopupSetting").
  SceneBuilder(World& world, std::string what);

  // Builds one object entry (and its children) under `parent`. Null when the entry is unusable.
  // With `asTemplate` the entry is a template's root: paths inside it may start with its name.
  Object* Build(const Json& entry, Object& parent, bool asTemplate = false);
  // Resolves every reference read so far. Paths are looked up inside the template that holds
  // the referring object (by the template's own root name), then from `scope` (the scene's top
  // level); "./" paths start at the referring object.
  void Finish(Object& scope);

 private:
  // The template an object was built from: its root and the root's name in the template file,
  // and the root names of the templates that one builds on.
  struct TemplateContext {
    Object* root = nullptr;
    std::string name;
    std::vector<std::string> bases;
  };
  Object* BuildObject(const Json& entry, Object& parent, TemplateContext context, bool startsTemplate,
                      const std::string& templateName);
  void ApplyTransform(const Json& entry, Object& object);
  void AddComponents(const Json& entry, Object& object, const TemplateContext& context);
  Object* Resolve(std::string_view path, Object& from, const TemplateContext& context) const;

  World& world_;
  std::string what_;
  Object* scope_ = nullptr;
  TemplateContext context_;  // of the entry being built
  std::vector<std::function<void()>> deferred_;
};

// Reads a template file from assets/prefabs/NAME.json, built on the template it names in
// "prefab" if any; null json when it (or what it builds on) is missing or bad.
Json LoadTemplate(const std::string& assetDir, std::string_view name);

}  // namespace engine
