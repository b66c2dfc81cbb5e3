/*
 * Keeps two object trees, one replaced by each scene load and one that outlives it. Removal takes
 * two steps: Destroy marks and queues at once, then FlushDestroyed runs the hooks and frees the
 * memory, so raw pointers held during a frame stay good until that flush. LoadScene hands its
 * whole old tree to the same flush through unloading_. Objects built from a scene file or a
 * template are awakened only when the build is complete. Edits to the tree call TreeChanged, which
 * tells holders of derived lists that theirs are stale.
 */
#include "platform/scene/world.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/base/log.h"
#include "platform/scene/component.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/scene_builder.h"
#include "platform/skeleton/skeleton_loader.h"

#include "platform/scene/subtree.h"

// The tree, destruction and scene loading. The lifecycle hooks run from lifecycle.cpp.

namespace engine {

World::World(ComponentRegistry& registry, std::string assetDir)
    : registry_(registry), assetDir_(std::move(assetDir)) {
  sceneRoot_ = std::make_unique<Object>(*this, "<scene>");
  sceneRoot_->internalRoot_ = true;
  persistentRoot_ = std::make_unique<Object>(*this, "<persistent>");
  persistentRoot_->internalRoot_ = true;
}

// Destroy only marks and queues, so the child lists keep their length while the loops index them;
// the freeing happens in FlushDestroyed.
World::~World() {
  // Tear down with hooks so singletons and listeners let go of what is about to be freed.
  for (auto* root : {sceneRoot_.get(), persistentRoot_.get()})
    for (std::size_t i = 0; i < root->ChildCount(); ++i) Destroy(*root->Child(i));
  for (auto& u : unloading_)
    for (std::size_t i = 0; i < u->ChildCount(); ++i) Destroy(*u->Child(i));
  FlushDestroyed();
  // The table is handed out as a shared pointer and may outlive the world, so it is emptied here
  // instead of being left to its destructor.
  refs_->Clear();
}

Object& World::CreateObject(std::string name, Object* parent) {
  Object* p = parent ? parent : sceneRoot_.get();
  auto obj = std::make_unique<Object>(*this, std::move(name));
  obj->parent_ = p;
  Object& ref = *obj;
  // The parent owns the object through a unique_ptr, so the returned reference survives later
  // growth of this vector.
  p->children_.push_back(std::move(obj));
  TreeChanged();
  return ref;
}

void World::MarkDestroyed(Object& root) {
  ForSubtree(root, false, [this](Object& o) {
    o.destroyed_ = true;
    refs_->Remove(o.key_);
    for (auto& c : o.components_) refs_->Remove(c->refKey_);
  });
}

void World::ReleaseSingletons(Object& root) {
  ForSubtree(root, false, [](Object& o) {
    for (auto& c : o.components_)
      if (c->awoken_ && c->instanceHook_) {
        c->instanceHook_(c.get(), false);
        // With the hook cleared, a second pass over the same component cannot release the Instance
        // again, which by then may belong to the next scene.
        c->instanceHook_ = nullptr;
      }
  });
}

void World::Destroy(Object& object) {
  // The flag covers whole subtrees, so a repeated call, or one on a child of a destroyed object,
  // queues nothing. The two roots cannot be destroyed this way.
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

void World::FlushDestroyed() {
  // Hooks may destroy more, so keep going until nothing is pending.
  while (!pendingObjects_.empty() || !pendingComponents_.empty() || !unloading_.empty()) {
    TreeChanged();
    // The queue is moved to a local first: a hook that calls Destroy appends to the member, not to
    // the vector being walked, and the outer loop picks it up in another round.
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
      // Destroying child B and then its parent A queues both. B finds A marked above it and is
      // dropped; A finds only the internal root and stays, so B is torn down once, with A.
      for (Object* p = o->parent_; p; p = p->parent_)
        if (p->destroyed_ && !p->internalRoot_) covered = true;
      if (!covered) tops.push_back(o);
    }
    for (Object* o : tops) RunDestroy(*o);
    // Erasing frees the object, so it waits until the hooks of all the tops have run; a hook can
    // still reach another object that goes in the same round.
    for (Object* o : tops) {
      auto& siblings = o->parent_->children_;
      siblings.erase(std::remove_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == o; }),
                     siblings.end());
    }

    // Replaced scenes go last because the queues above may hold raw pointers into them. The roots
    // are freed when this local goes out of scope.
    auto unloading = std::move(unloading_);
    unloading_.clear();
    for (auto& root : unloading) RunDestroy(*root);
  }
}

void World::MarkPersistent(Object& object) {
  // parent() stops at the top-level object, while parent_ still names the internal root above it.
  // Marking Canvas/HUD/ButtonPlay therefore moves all of Canvas.
  Object* top = &object;
  while (top->parent()) top = top->parent();
  // Leaves objects that are already persistent alone, and those of a replaced scene, whose root is
  // no longer sceneRoot_.
  if (top->parent_ != sceneRoot_.get()) return;
  auto& siblings = sceneRoot_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == top; });
  if (it == siblings.end()) return;
  // Ownership is taken out before the erase, which would otherwise free the object. Its address
  // does not change, so pointers to it stay good.
  std::unique_ptr<Object> moved = std::move(*it);
  siblings.erase(it);
  moved->parent_ = persistentRoot_.get();
  persistentRoot_->children_.push_back(std::move(moved));
  TreeChanged();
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

std::string World::SceneFile(std::string_view name) const { return assetDir_ + "/scenes/" + std::string(name) + ".json"; }

bool World::HasScene(std::string_view name) const {
  // A name is never a path: nothing outside the scene folder answers.
  if (name.empty() || name.find_first_of("/\\") != std::string_view::npos || name.front() == '.') return false;
  // With an error code, a file system failure answers false instead of throwing.
  std::error_code ec;
  return std::filesystem::is_regular_file(SceneFile(name), ec);
}

bool World::LoadScene(std::string_view name) {
  std::string file = SceneFile(name);
  auto data = LoadJsonFile(file);
  // Everything that can refuse the load is tested before the current scene is touched.
  if (!data || !data->is_object() || !data->contains("objects") || !(*data)["objects"].is_array()) {
    Log::Warning("Cannot load scene " + std::string(name) + ": " + file + " is missing or has no \"objects\" list");
    return false;
  }
  // The old scene stops taking part at once and is torn down at the end of the frame.
  MarkDestroyed(*sceneRoot_);
  // The scene's singletons leave their Instance now: the next scene's are built in this frame,
  // and the old ones' hooks run only at its end.
  ReleaseSingletons(*sceneRoot_);
  sceneRoot_->destroyed_ = false;
  // The old tree stays allocated until FlushDestroyed, so code of the old scene that asked for the
  // load can still return through its own objects.
  unloading_.push_back(std::move(sceneRoot_));
  sceneRoot_ = std::make_unique<Object>(*this, "<scene>");
  sceneRoot_->internalRoot_ = true;
  sceneName_ = std::string(name);

  SceneBuilder builder(*this, "scene " + sceneName_);
  // A counter, not a flag, so a build started inside another does not end the suspension early.
  ++building_;
  std::vector<Object*> built;
  for (const Json& entry : (*data)["objects"])
    if (Object* o = builder.Build(entry, *sceneRoot_)) built.push_back(o);
  builder.Finish(*sceneRoot_);
  --building_;
  // Awakening waits for the last object, so a hook can use objects listed after its own in the
  // file.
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
  // The new object has been awakened by the time the caller gets it. A failed build returns null,
  // with building_ already restored.
  if (root) Awaken(*root);
  return root;
}

Object* World::Instantiate(const Object& original, Object* parent) {
  if (!original.sourceData_) {
    Log::Warning("Cannot copy " + original.Path() + ": it was not built from data");
    return nullptr;
  }
  // The copy starts from the source data, so changes made to the original since it was built are
  // not carried over.
  return Instantiate(*original.sourceData_, parent);
}

std::vector<Object*> World::TopLevel() const {
  std::vector<Object*> out;
  for (auto* root : {persistentRoot_.get(), sceneRoot_.get()})
    for (auto& c : root->children_)
      if (!c->destroyed_) out.push_back(c.get());
  return out;
}

std::shared_ptr<const SkeletonData> World::LoadSkeleton(const std::string& name) {
  auto it = skeletons_.find(name);
  if (it != skeletons_.end()) return it->second;
  auto data = LoadSkeletonAsset(assetDir_, name);
  // A null result is stored too, so an unusable file is not read again on the next request.
  skeletons_[name] = data;
  return data;
}

}  // namespace engine
