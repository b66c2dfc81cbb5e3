/*
 * Templates are merged as plain JSON first, and objects are made only from the merged entry.
 * LoadTemplate follows the "prefab" names down to a template that builds on nothing, then lays
 * each one over its base on the way back. Build settles which entry and template name apply and
 * hands them to BuildObject, which creates the object and calls Build again for its children,
 * passing the template context through context_. Reading component fields can queue work in
 * deferred_, which runs in Finish, so Finish comes after the Build calls.
 */
#include "platform/scene/scene_builder.h"

#include <algorithm>
#include <memory>

#include "platform/base/log.h"
#include "platform/scene/component.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/field_reader.h"
#include "platform/scene/world.h"

namespace engine {

namespace {

// Leaves `out` untouched when the key is absent or its value can't be read, so callers load it
// with the default first.
template <class T>
void ReadIf(const Json& j, const char* key, T& out, const std::string& where) {
  if (!j.contains(key)) return;
  if (auto v = FromJson<T>(j[key], where + "." + key)) out = *v;
}

// A template builds on templates at most this deep; deeper is taken for a loop.
constexpr int kTemplateDepth = 8;

// A non-object, a missing key and a value that is no string all give the empty string, which
// callers take as "no name".
std::string StringKey(const Json& j, const char* key) {
  return j.is_object() && j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : std::string();
}

// Declared ahead because MergeChildren and MergeTemplate call each other, one round per level of
// children.
Json MergeTemplate(const Json& base, const Json& overrides);

// An entry's components on a template's: each goes onto the template's component of its type
// (or of the type it names in "replaces", whose place it takes), key by key; the others follow.
Json MergeComponents(const Json& base, const Json& overrides) {
  if (!base.is_array() || !overrides.is_array()) return overrides;
  Json merged = base;
  for (const Json& c : overrides) {
    // A "replaces" that is not a string gives an empty name, which matches nothing: the entry is
    // then appended, not matched by its own type.
    std::string onto = c.is_object() && c.contains("replaces") ? StringKey(c, "replaces") : StringKey(c, "type");
    auto same = std::find_if(merged.begin(), merged.end(), [&](const Json& m) { return !onto.empty() && StringKey(m, "type") == onto; });
    Json entry = c;
    if (entry.is_object()) entry.erase("replaces");
    if (same == merged.end()) {
      merged.push_back(entry);
      continue;
    }
    // Keys the entry doesn't name survive, even under "replaces": {type A, x 1, y 2} with
    // {replaces A, type B, y 5} becomes {type B, x 1, y 5}.
    for (auto& [k, v] : entry.items()) (*same)[k] = v;
  }
  return merged;
}

// An entry's children on a template's: a child of the same name builds on that child, the
// others follow.
Json MergeChildren(const Json& base, const Json& overrides) {
  if (!base.is_array() || !overrides.is_array()) return overrides;
  Json merged = base;
  for (const Json& c : overrides) {
    std::string name = StringKey(c, "name");
    auto same = std::find_if(merged.begin(), merged.end(), [&](const Json& m) { return !name.empty() && StringKey(m, "name") == name; });
    // A child with its own "prefab" takes the place whole, since Build will fill it from that
    // other template.
    if (same == merged.end()) merged.push_back(c);
    else *same = c.contains("prefab") ? c : MergeTemplate(*same, c);
  }
  return merged;
}

// A template used inside a scene or another template: the template's entry, with the entry's
// own keys on top.
Json MergeTemplate(const Json& base, const Json& overrides) {
  Json merged = base;
  merged.erase("prefab");
  for (auto& [key, value] : overrides.items()) {
    if (key == "prefab") continue;
    // Merged key by key, so an entry that gives only "pos" keeps the template's size and anchors.
    if (key == "rect" && merged.contains("rect") && merged["rect"].is_object() && value.is_object()) {
      for (auto& [k, v] : value.items()) merged["rect"][k] = v;
      continue;
    }
    if (key == "components" && merged.contains(key)) {
      merged[key] = MergeComponents(merged[key], value);
      continue;
    }
    if (key == "children" && merged.contains(key)) {
      merged[key] = MergeChildren(merged[key], value);
      continue;
    }
    merged[key] = value;
  }
  return merged;
}

// `depth` counts the links followed. A template at depth 8 still loads if it builds on nothing;
// with a further "prefab" it fails. Null passes up through each level, so one bad link voids the
// whole chain.
Json LoadTemplateChain(const std::string& assetDir, std::string_view name, int depth) {
  auto j = LoadJsonFile(assetDir + "/prefabs/" + std::string(name) + ".json");
  if (!j || !j->is_object()) return Json();
  if (!j->contains("prefab")) return *j;
  std::string baseName = StringKey(*j, "prefab");
  if (baseName.empty() || depth >= kTemplateDepth) {
    Log::Warning("Template " + std::string(name) + " builds on no usable template (a bad name or a loop)");
    return Json();
  }
  Json base = LoadTemplateChain(assetDir, baseName, depth + 1);
  if (base.is_null()) {
    Log::Warning("Template " + std::string(name) + " builds on the missing template " + baseName);
    return Json();
  }
  Json merged = MergeTemplate(base, *j);
  // Paths in the templates below may start with their own root names; they stay inside.
  Json bases = base.contains("$bases") && base["$bases"].is_array() ? base["$bases"] : Json::array();
  // The list runs from the deepest template up: for A on B on C, A gets the root names of C, then
  // B. A's own name travels separately, as the template name.
  bases.push_back(StringKey(base, "name"));
  merged["$bases"] = bases;
  return merged;
}

std::vector<std::string> BasesOf(const Json& entry) {
  std::vector<std::string> names;
  if (!entry.contains("$bases") || !entry["$bases"].is_array()) return names;
  for (const Json& n : entry["$bases"])
    if (n.is_string()) names.push_back(n.get<std::string>());
  return names;
}

}  // namespace

Json LoadTemplate(const std::string& assetDir, std::string_view name) { return LoadTemplateChain(assetDir, name, 0); }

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
    // Taken before the merge, because the entry may rename the root: a template root "Popup"
    // placed as "Settings" still has inner paths that start with "Popup".
    std::string templateName = base.contains("name") && base["name"].is_string() ? base["name"].get<std::string>() : "";
    Json merged = MergeTemplate(base, entry);
    // Kept so that a copy made later still knows the name its inner paths start with.
    merged["$template"] = templateName;
    return BuildObject(merged, parent, context_, true, templateName);
  }
  std::string ownName = entry.contains("name") && entry["name"].is_string() ? entry["name"].get<std::string>() : "";
  // An entry merged earlier and now built again: "$template" brings back the name its inner paths
  // use, whatever "name" says by now.
  if (entry.contains("$template") && entry["$template"].is_string()) {
    asTemplate = true;
    ownName = entry["$template"].get<std::string>();
  }
  return BuildObject(entry, parent, context_, asTemplate, ownName);
}

// `context` is passed by value, so a template started here holds for this object and what is below
// it, not for its siblings.
Object* SceneBuilder::BuildObject(const Json& entry, Object& parent, TemplateContext context, bool startsTemplate,
                                  const std::string& templateName) {
  std::string name = entry.contains("name") && entry["name"].is_string() ? entry["name"].get<std::string>() : "Object";
  Object& obj = world_.CreateObject(name, &parent);
  obj.sourceData_ = std::make_shared<const Json>(entry);
  if (entry.contains("tag") && entry["tag"].is_string()) obj.tag = entry["tag"].get<std::string>();
  // Must come before AddComponents, whose resolvers copy the context as it stands then.
  if (startsTemplate) context = {&obj, templateName, BasesOf(entry)};
  ApplyTransform(entry, obj);
  if (entry.contains("active") && entry["active"].is_boolean()) obj.activeSelf_ = entry["active"].get<bool>();
  AddComponents(entry, obj, context);
  if (entry.contains("children")) {
    if (!entry["children"].is_array()) {
      Log::Warning("Bad children of " + obj.Path() + " in " + what_);
    } else {
      // Build takes the context from the member, so it is swapped for the children and put back
      // for the siblings that follow.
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
  // The rectangle is read before the position: mutableRect makes this a UI object, whose local x
  // and y follow from the anchors that LocalPosition then starts from.
  if (entry.contains("rect")) {
    const Json& r = entry["rect"];
    if (!r.is_object()) {
      Log::Warning("Bad rect of " + where);
    } else {
      RectData& rd = t.mutableRect();
      // The -1 marks "anchor" as not given. It sets both corners, and anchorMin or anchorMax, read
      // afterwards, win over it: anchor (0.5, 1) with anchorMax (1, 1) spans from (0.5, 1) to (1,
      // 1).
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
  Vec3 pos = t.LocalPosition();
  ReadIf(entry, "position", pos, where);
  if (entry.contains("position")) t.SetLocalPosition(pos);
  float rot = 0;
  ReadIf(entry, "rotation", rot, where);
  t.SetLocalRotation(rot);
  if (entry.contains("scale")) {
    const Json& s = entry["scale"];
    if (s.is_number()) {
      float k = s.get<float>();
      t.SetLocalScale({k, k, 1});
    } else {
      Vec3 scale{1, 1, 1};
      ReadIf(entry, "scale", scale, where);
      // Two numbers scale x and y only: [2, 3] ends as (2, 3, 1), whatever the read left in z.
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
    if (c.contains("enabled") && c["enabled"].is_boolean() && !c["enabled"].get<bool>()) component->enabled_ = false;
    Component& added = obj.AddComponent(std::move(component));
    // `context` is captured by value because queued work can run after the caller's copy is gone.
    // The object and this builder are captured by reference, so both must still exist when Finish
    // runs.
    FieldReader reader(
        c, obj, [this, &obj, context](std::string_view path) { return Resolve(path, obj, context); },
        [this](std::function<void()> fn) { deferred_.push_back(std::move(fn)); });
    added.Fields(reader);
    reader.ReportUnknown(what_);
  }
}

Object* SceneBuilder::Resolve(std::string_view path, Object& from, const TemplateContext& context) const {
  if (path == ".") return &from;
  if (path.starts_with("./")) return from.Find(path.substr(2));
  if (context.root) {
    std::string_view head = path.substr(0, path.find('/'));
    // Once the first part names the template or one of its bases, the answer is final, even null:
    // a scene object of the same name is not tried.
    if (head == context.name || std::find(context.bases.begin(), context.bases.end(), head) != context.bases.end()) {
      // "Popup/Body/Title" leaves "Body/Title"; the bare "Popup" leaves an empty path.
      std::string_view rest = head.size() < path.size() ? path.substr(head.size() + 1) : std::string_view{};
      return context.root->Find(rest);
    }
  }
  if (scope_)
    if (Object* o = scope_->Find(path)) return o;
  return world_.Find(path);
}

// The scope is set before the queue runs because Resolve reads it. Clearing the queue keeps a
// later Finish from running the same work twice.
void SceneBuilder::Finish(Object& scope) {
  scope_ = &scope;
  for (std::size_t i = 0; i < deferred_.size(); ++i) deferred_[i]();
  deferred_.clear();
}

}  // namespace engine
