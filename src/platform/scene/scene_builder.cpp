/*
 * Turns JSON entries into objects in two phases. Build expands a named template, creates the
 * object, applies its transform, adds its components and recurses into its children, while field
 * readers queue work for later. Finish then runs that queue, so a reference may point to an object
 * that comes later in the data. A bad entry or component is logged and skipped, and its siblings
 * are still built. The template context travels in a member during the recursion, so nested
 * entries know which template they belong to.
 */
#include "platform/scene/scene_builder.h"

#include <memory>

#include "platform/base/log.h"
#include "platform/scene/component.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/field_reader.h"
#include "platform/scene/world.h"

namespace engine {

namespace {

template <class T>
void ReadIf(const Json& j, const char* key, T& out, const std::string& where) {
  // A missing key or a value that cannot be read leaves `out` as it was, so callers put the
  // default in it first.
  if (!j.contains(key)) return;
  if (auto v = FromJson<T>(j[key], where + "." + key)) out = *v;
}

// A template used inside a scene: the template's entry, with the scene entry's own keys on top.
Json MergeTemplate(const Json& base, const Json& overrides) {
  Json merged = base;
  for (auto& [key, value] : overrides.items()) {
    if (key == "prefab") continue;
    // Rects merge key by key: an entry that gives only "pos" keeps the template's "size". Other
    // keys, "children" and "components" included, replace the template's value whole.
    if (key == "rect" && merged.contains("rect") && merged["rect"].is_object() && value.is_object()) {
      for (auto& [k, v] : value.items()) merged["rect"][k] = v;
      continue;
    }
    merged[key] = value;
  }
  return merged;
}

}  // namespace

Json LoadTemplate(const std::string& assetDir, std::string_view name) {
  auto j = LoadJsonFile(assetDir + "/prefabs/" + std::string(name) + ".json");
  if (!j || !j->is_object()) return Json();
  return *j;
}

SceneBuilder::SceneBuilder(World& world, std::string what) : world_(world), what_(std::move(what)) {}

Object* SceneBuilder::Build(const Json& entry, Object& parent, bool asTemplate) {
  if (!entry.is_object()) {
    Log::Warning("Bad object entry in " + what_ + ": not an object");
    return nullptr;
  }
  if (entry.contains("prefab")) {
    if (!entry["prefab"].is_string()) {
      Log::Warning("Bad object entry in " + what_ + ": \"prefab\" is not a name");
      return nullptr;
    }
    Json base = LoadTemplate(world_.AssetDir(), entry["prefab"].get<std::string>());
    if (base.is_null()) {
      Log::Warning("Missing template " + entry["prefab"].get<std::string>() + " in " + what_);
      return nullptr;
    }
    std::string templateName = base.contains("name") && base["name"].is_string() ? base["name"].get<std::string>() : "";
    Json merged = MergeTemplate(base, entry);
    // Kept so that a copy made later still knows the name its inner paths start with.
    merged["$template"] = templateName;
    return BuildObject(merged, parent, context_, true, templateName);
  }
  std::string ownName = entry.contains("name") && entry["name"].is_string() ? entry["name"].get<std::string>() : "";
  // An entry that was already merged carries its template's root name here. That name, not the
  // entry's own "name", is what inner paths start with, so a "Popup" template renamed "Shop" still
  // resolves "Popup/Title".
  if (entry.contains("$template") && entry["$template"].is_string()) {
    asTemplate = true;
    ownName = entry["$template"].get<std::string>();
  }
  return BuildObject(entry, parent, context_, asTemplate, ownName);
}

Object* SceneBuilder::BuildObject(const Json& entry, Object& parent, TemplateContext context, bool startsTemplate,
                                  const std::string& templateName) {
  std::string name = entry.contains("name") && entry["name"].is_string() ? entry["name"].get<std::string>() : "Object";
  Object& obj = world_.CreateObject(name, &parent);
  obj.sourceData_ = std::make_shared<const Json>(entry);
  if (entry.contains("tag") && entry["tag"].is_string()) obj.tag = entry["tag"].get<std::string>();
  // `context` is a by-value copy: a template root replaces it with itself, and any other object
  // passes on the one it was given.
  if (startsTemplate) context = {&obj, templateName};
  ApplyTransform(entry, obj);
  if (entry.contains("active") && entry["active"].is_boolean()) obj.activeSelf_ = entry["active"].get<bool>();
  AddComponents(entry, obj, context);
  if (entry.contains("children")) {
    if (!entry["children"].is_array()) {
      Log::Warning("Bad children of " + obj.Path() + " in " + what_);
    } else {
      // Build takes its context from the member, so it is switched for the children and put back
      // afterwards; otherwise this object's later siblings would resolve paths inside the wrong
      // template.
      TemplateContext outer = context_;
      context_ = context;
      for (auto& child : entry["children"]) Build(child, obj);
      context_ = outer;
    }
  }
  return &obj;
}

void SceneBuilder::ApplyTransform(const Json& entry, Object& obj) {
  std::string where = what_ + ":" + obj.Path();
  Transform& t = obj.transform();
  if (entry.contains("rect")) {
    const Json& r = entry["rect"];
    if (!r.is_object()) {
      Log::Warning("Bad rect of " + where);
    } else {
      RectData& rd = t.mutableRect();
      // A negative x means no "anchor" was given. The shorthand sets both corners first, so an
      // explicit "anchorMin" or "anchorMax" read after it wins.
      Vec2 anchor{-1, -1};
      ReadIf(r, "anchor", anchor, where);
      if (anchor.x >= 0) rd.anchorMin = rd.anchorMax = anchor;
      ReadIf(r, "anchorMin", rd.anchorMin, where);
      ReadIf(r, "anchorMax", rd.anchorMax, where);
      ReadIf(r, "pos", rd.anchoredPosition, where);
      ReadIf(r, "size", rd.sizeDelta, where);
      ReadIf(r, "pivot", rd.pivot, where);
    }
  }
  // Must follow the rect: for a rect object SetLocalPosition converts to an anchored position
  // using the anchors and pivot just read, and so overrides "pos".
  Vec3 pos = t.LocalPosition();
  ReadIf(entry, "position", pos, where);
  if (entry.contains("position")) t.SetLocalPosition(pos);
  float rot = 0;
  ReadIf(entry, "rotation", rot, where);
  t.SetLocalRotation(rot);
  if (entry.contains("scale")) {
    const Json& s = entry["scale"];
    // One number scales x and y and leaves z at 1, so 2 gives (2, 2, 1); a two-number array also
    // gets z 1 below.
    if (s.is_number()) {
      float k = s.get<float>();
      t.SetLocalScale({k, k, 1});
    } else {
      Vec3 scale{1, 1, 1};
      ReadIf(entry, "scale", scale, where);
      if (s.is_array() && s.size() == 2) scale.z = 1;
      t.SetLocalScale(scale);
    }
  }
}

void SceneBuilder::AddComponents(const Json& entry, Object& obj, const TemplateContext& context) {
  if (!entry.contains("components")) return;
  const Json& list = entry["components"];
  if (!list.is_array()) {
    Log::Warning("Bad components of " + obj.Path() + " in " + what_);
    return;
  }
  for (const Json& c : list) {
    if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
      Log::Warning("Component without a type on " + obj.Path() + " in " + what_);
      continue;
    }
    std::string type = c["type"].get<std::string>();
    auto component = world_.registry().Create(type);
    if (!component) {
      Log::Warning("Unknown component type " + type + " on " + obj.Path() + " in " + what_);
      continue;
    }
    // Set before the component is attached, so it joins the object already disabled.
    if (c.contains("enabled") && c["enabled"].is_boolean() && !c["enabled"].get<bool>()) component->enabled_ = false;
    Component& added = obj.AddComponent(std::move(component));
    // Queued functions run in Finish, after this call has returned. The context is therefore
    // captured by copy, while `obj` is held by reference and has to exist until then.
    FieldReader reader(
        c, obj, [this, &obj, context](std::string_view path) { return Resolve(path, obj, context); },
        [this](std::function<void()> fn) { deferred_.push_back(std::move(fn)); });
    added.Fields(reader);
    reader.ReportUnknown(what_);
  }
}

// Tries the referring object for "." paths, then the enclosing template, then the scope, then the
// whole world. In a template whose root is named "Popup", "Popup/Title" searches for "Title" from
// that root; once the first part matches, that result is final, even when null.
Object* SceneBuilder::Resolve(std::string_view path, Object& from, const TemplateContext& context) const {
  if (path == ".") return &from;
  if (path.starts_with("./")) return from.Find(path.substr(2));
  if (context.root) {
    std::string_view head = path.substr(0, path.find('/'));
    if (head == context.name) {
      std::string_view rest = head.size() < path.size() ? path.substr(head.size() + 1) : std::string_view{};
      return context.root->Find(rest);
    }
  }
  if (scope_)
    if (Object* o = scope_->Find(path)) return o;
  return world_.Find(path);
}

void SceneBuilder::Finish(Object& scope) {
  // Set before the queue runs, because Resolve reads it.
  scope_ = &scope;
  for (std::size_t i = 0; i < deferred_.size(); ++i) deferred_[i]();
  deferred_.clear();
}

}  // namespace engine
