#include "platform/scene/world.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/scene/component.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/scene_builder.h"
#include "platform/skeleton/skeleton_loader.h"

// The lifecycle, written once:
//   Awake      when a component first finds its object active in the hierarchy (at once for a
//              component added to a live object; after references resolve for built objects).
//   OnEnable   right after Awake, and whenever the component becomes live again.
//   Start      by the frame loop, before the component's first Update.
//   OnDisable  when the component stops being live (disabled, object deactivated, destroyed).
//   OnDestroy  at the end of the frame in which it was destroyed, if Awake ran.
// Routines owned by a component stop when its object is deactivated or it is destroyed.

namespace engine {

namespace {

template <class F>
void ForSubtree(Object& o, bool activeOnly, F&& fn) {
  if (activeOnly && !o.activeSelf()) return;
  fn(o);
  for (std::size_t i = 0; i < o.ChildCount(); ++i) ForSubtree(*o.Child(i), activeOnly, fn);
}

}  // namespace

World::World(ComponentRegistry& registry, std::string assetDir)
    : registry_(registry), assetDir_(std::move(assetDir)) {
  sceneRoot_ = std::make_unique<Object>(*this, "<scene>");
  sceneRoot_->internalRoot_ = true;
  persistentRoot_ = std::make_unique<Object>(*this, "<persistent>");
  persistentRoot_->internalRoot_ = true;
}

World::~World() {
  // Tear down with hooks so singletons and listeners let go of what is about to be freed.
  for (auto* root : {sceneRoot_.get(), persistentRoot_.get()})
    for (std::size_t i = 0; i < root->ChildCount(); ++i) Destroy(*root->Child(i));
  for (auto& u : unloading_)
    for (std::size_t i = 0; i < u->ChildCount(); ++i) Destroy(*u->Child(i));
  FlushDestroyed();
  refs_->Clear();
}

Object& World::CreateObject(std::string name, Object* parent) {
  Object* p = parent ? parent : sceneRoot_.get();
  auto obj = std::make_unique<Object>(*this, std::move(name));
  obj->parent_ = p;
  Object& ref = *obj;
  p->children_.push_back(std::move(obj));
  return ref;
}

void World::Awaken(Object& root) {
  if (!root.activeInHierarchy()) return;
  std::vector<Component*> list;
  ForSubtree(root, true, [&](Object& o) {
    for (auto& c : o.components_) list.push_back(c.get());
  });
  for (Component* c : list) {
    if (c->destroyed_ || c->owner_->destroyed_ || !c->owner_->activeInHierarchy()) continue;
    if (!c->awoken_) RunAwake(*c);
    if (c->enabled_ && !c->live_ && !c->destroyed_ && c->owner_->activeInHierarchy()) SetLive(*c, true);
  }
}

void World::RunAwake(Component& c) {
  c.awoken_ = true;
  if (c.instanceHook_ && !c.instanceAtStart_) c.instanceHook_(&c);
  c.Awake();
}

void World::SetLive(Component& c, bool live) {
  if (c.live_ == live) return;
  c.live_ = live;
  if (live) c.OnEnable();
  else c.OnDisable();
}

void World::OnActivationChanged(Object& object, bool was) {
  if (building()) return;
  bool now = object.activeInHierarchy();
  if (was == now) return;
  if (now) {
    Awaken(object);
    return;
  }
  std::vector<Component*> list;
  for (auto& c : object.components_) list.push_back(c.get());
  for (auto& child : object.children_)
    ForSubtree(*child, true, [&](Object& o) {
      for (auto& c : o.components_) list.push_back(c.get());
    });
  for (Component* c : list) {
    if (!c->live_) continue;
    SetLive(*c, false);
    if (onComponentDeactivated) onComponentDeactivated(*c);
  }
}

void World::OnComponentAdded(Component& c) {
  if (building()) return;
  if (!c.owner_->activeInHierarchy()) return;
  RunAwake(c);
  if (c.enabled_ && !c.destroyed_ && c.owner_->activeInHierarchy()) SetLive(c, true);
}

void World::OnComponentEnabledChanged(Component& c) {
  if (building() || !c.awoken_ || c.destroyed_) return;
  SetLive(c, c.enabled_ && c.owner_->activeInHierarchy());
}

void World::MarkDestroyed(Object& root) {
  ForSubtree(root, false, [this](Object& o) {
    o.destroyed_ = true;
    refs_->Remove(o.key_);
    for (auto& c : o.components_) refs_->Remove(c->refKey_);
  });
}

void World::Destroy(Object& object) {
  if (object.destroyed_ || object.internalRoot_) return;
  MarkDestroyed(object);
  pendingObjects_.push_back(&object);
}

void World::Destroy(Component& c) {
  if (c.destroyed_) return;
  c.destroyed_ = true;
  refs_->Remove(c.refKey_);
  pendingComponents_.push_back(&c);
}

void World::RunDestroy(Component& c) {
  if (c.destroyRan_) return;
  c.destroyRan_ = true;
  c.destroyed_ = true;
  if (c.live_) SetLive(c, false);
  if (c.awoken_) {
    if (c.instanceHook_) c.instanceHook_(nullptr);
    c.OnDestroy();
  }
  if (onComponentDestroyed) onComponentDestroyed(c);
}

void World::RunDestroy(Object& object) {
  std::vector<Object*> objects;
  ForSubtree(object, false, [&](Object& o) { objects.push_back(&o); });
  for (Object* o : objects)
    for (std::size_t i = 0; i < o->components_.size(); ++i) RunDestroy(*o->components_[i]);
  for (Object* o : objects)
    if (onObjectDestroyed) onObjectDestroyed(*o);
}

void World::FlushDestroyed() {
  // Hooks may destroy more, so keep going until nothing is pending.
  while (!pendingObjects_.empty() || !pendingComponents_.empty() || !unloading_.empty()) {
    auto components = std::move(pendingComponents_);
    pendingComponents_.clear();
    for (Component* c : components) {
      if (c->owner_->destroyed_) continue;  // goes with its object below
      RunDestroy(*c);
      auto& list = c->owner_->components_;
      list.erase(std::remove_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; }), list.end());
    }

    auto objects = std::move(pendingObjects_);
    pendingObjects_.clear();
    // An object whose ancestor is also going needs no work of its own.
    std::vector<Object*> tops;
    for (Object* o : objects) {
      bool covered = false;
      for (Object* p = o->parent_; p; p = p->parent_)
        if (p->destroyed_ && !p->internalRoot_) covered = true;
      if (!covered) tops.push_back(o);
    }
    for (Object* o : tops) RunDestroy(*o);
    for (Object* o : tops) {
      auto& siblings = o->parent_->children_;
      siblings.erase(std::remove_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == o; }),
                     siblings.end());
    }

    auto unloading = std::move(unloading_);
    unloading_.clear();
    for (auto& root : unloading) RunDestroy(*root);
  }
}

void World::MarkPersistent(Object& object) {
  Object* top = &object;
  while (top->parent()) top = top->parent();
  if (top->parent_ != sceneRoot_.get()) return;
  auto& siblings = sceneRoot_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == top; });
  if (it == siblings.end()) return;
  std::unique_ptr<Object> moved = std::move(*it);
  siblings.erase(it);
  moved->parent_ = persistentRoot_.get();
  persistentRoot_->children_.push_back(std::move(moved));
}

bool World::IsPersistent(const Object& object) const {
  const Object* top = &object;
  while (top->parent()) top = top->parent();
  return top->parent_ == persistentRoot_.get();
}

Object* World::Find(std::string_view path) const {
  if (Object* o = sceneRoot_->Find(path)) return o;
  return persistentRoot_->Find(path);
}

bool World::LoadScene(std::string_view name) {
  std::string file = assetDir_ + "/scenes/" + std::string(name) + ".json";
  auto data = LoadJsonFile(file);
  if (!data || !data->is_object() || !data->contains("objects") || !(*data)["objects"].is_array()) {
    Log::Warning("Cannot load scene " + std::string(name) + ": " + file + " is missing or has no \"objects\" list");
    return false;
  }
  // The old scene stops taking part at once and is torn down at the end of the frame.
  MarkDestroyed(*sceneRoot_);
  sceneRoot_->destroyed_ = false;
  unloading_.push_back(std::move(sceneRoot_));
  sceneRoot_ = std::make_unique<Object>(*this, "<scene>");
  sceneRoot_->internalRoot_ = true;
  sceneName_ = std::string(name);

  SceneBuilder builder(*this, "scene " + sceneName_);
  ++building_;
  std::vector<Object*> built;
  for (const Json& entry : (*data)["objects"])
    if (Object* o = builder.Build(entry, *sceneRoot_)) built.push_back(o);
  builder.Finish(*sceneRoot_);
  --building_;
  for (Object* o : built) Awaken(*o);
  return true;
}

Object* World::Instantiate(const Json& data, Object* parent) {
  Object& p = parent ? *parent : *sceneRoot_;
  std::string what = "template ";
  what += data.is_object() && data.contains("name") && data["name"].is_string() ? data["name"].get<std::string>() : "?";
  SceneBuilder builder(*this, what);
  ++building_;
  Object* root = builder.Build(data, p, true);
  if (root) builder.Finish(*sceneRoot_);
  --building_;
  if (root) Awaken(*root);
  return root;
}

Object* World::Instantiate(const Object& original, Object* parent) {
  if (!original.sourceData_) {
    Log::Warning("Cannot copy " + original.Path() + ": it was not built from data");
    return nullptr;
  }
  return Instantiate(*original.sourceData_, parent);
}

std::vector<Object*> World::TopLevel() const {
  std::vector<Object*> out;
  for (auto* root : {persistentRoot_.get(), sceneRoot_.get()})
    for (auto& c : root->children_)
      if (!c->destroyed_) out.push_back(c.get());
  return out;
}

void World::CollectLive(std::vector<Component*>& out) const {
  for (auto* root : {persistentRoot_.get(), sceneRoot_.get()})
    ForSubtree(*root, true, [&](Object& o) {
      if (o.destroyed_) return;
      for (auto& c : o.components_)
        if (c->live_ && !c->destroyed_) out.push_back(c.get());
    });
}

std::shared_ptr<const SkeletonData> World::LoadSkeleton(const std::string& name) {
  auto it = skeletons_.find(name);
  if (it != skeletons_.end()) return it->second;
  auto data = LoadSkeletonAsset(assetDir_, name);
  skeletons_[name] = data;
  return data;
}

}  // namespace engine
