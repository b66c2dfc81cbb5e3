/*
 * Keeps the tree's links, order and activation in step as objects move, switch on or off and gain
 * components. A parent owns its children through unique_ptr and each child points back, so
 * SetParent changes both sides together. Moves, reorders and new components are reported to the
 * world as tree changes, and activation changes go there too, to run the component hooks.
 */
#include "platform/scene/object.h"

#include <algorithm>
#include <cassert>

#include "platform/scene/component.h"
#include "platform/scene/world.h"

namespace engine {

Object::Object(World& world, std::string name_)
    : name(std::move(name_)), world_(world), key_(world.refs().Add(this)), transform_(*this) {}

// The body runs before the members are freed, so each component is still there to supply its key.
// Children clear their own keys when children_ is destroyed.
Object::~Object() {
  // Handles go null before the memory does, whichever way the object is freed.
  for (auto& c : components_) world_.refs().Remove(c->refKey_);
  world_.refs().Remove(key_);
}

bool Object::activeInHierarchy() const {
  for (const Object* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

void Object::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Taken before the flag flips because the world compares it with the new state. Under an
  // inactive ancestor both are false, so no hook runs.
  bool was = activeInHierarchy();
  activeSelf_ = active;
  world_.OnActivationChanged(*this, was);
}

Object* Object::parent() const { return parent_ && !parent_->internalRoot_ ? parent_ : nullptr; }

void Object::SetParent(Object* newParent, bool worldPositionStays) {
  assert(!internalRoot_);
  Object* target = newParent ? newParent : &world_.sceneRoot();
  if (target == parent_) return;
  for (Object* o = target; o; o = o->parent_) assert(o != this && "cannot parent an object under itself");
  Vec3 worldPos = transform_.Position();
  float worldRot = transform_.Rotation();
  bool was = activeInHierarchy();
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == this; });
  assert(it != siblings.end());
  // Ownership leaves the slot first; erasing a slot that still held the pointer would delete this
  // object.
  std::unique_ptr<Object> self = std::move(*it);
  siblings.erase(it);
  parent_ = target;
  target->children_.push_back(std::move(self));
  world_.TreeChanged();
  if (worldPositionStays) {
    transform_.SetPosition(worldPos);
    Transform* p = transform_.parent();
    // The parent's rotation is taken off: a world angle of 90 under a parent at 30 becomes a local
    // 60.
    transform_.SetLocalRotation(worldRot - (p ? p->Rotation() : 0.0f));
  }
  if (was != activeInHierarchy()) world_.OnActivationChanged(*this, was);
}

int Object::SiblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  for (std::size_t i = 0; i < s.size(); ++i)
    if (s[i].get() == this) return int(i);
  return 0;
}

void Object::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  int from = SiblingIndex();
  // The index is the final position: moving A to 2 in A, B, C, D removes it first and gives B, C,
  // A, D. Values out of range go to the nearest end.
  index = std::clamp(index, 0, int(s.size()) - 1);
  if (from == index) return;
  std::unique_ptr<Object> self = std::move(s[from]);
  s.erase(s.begin() + from);
  s.insert(s.begin() + index, std::move(self));
  world_.TreeChanged();
}

void Object::SetAsLastSibling() { SetSiblingIndex(parent_ ? int(parent_->children_.size()) - 1 : 0); }
void Object::SetAsFirstSibling() { SetSiblingIndex(0); }

// An empty path returns this object, and empty or "." segments are skipped. Among children of the
// same name only the first one not destroyed is followed, even if the rest of the path fails
// there.
Object* Object::Find(std::string_view path) const {
  const Object* cur = this;
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (head.empty() || head == ".") continue;
    const Object* next = nullptr;
    for (auto& ch : cur->children_)
      if (!ch->destroyed_ && ch->name == head) {
        next = ch.get();
        break;
      }
    if (!next) return nullptr;
    cur = next;
  }
  return const_cast<Object*>(cur);
}

std::string Object::Path() const {
  std::string p = name;
  for (const Object* o = parent(); o; o = o->parent()) p = o->name + "/" + p;
  return p;
}

Component& Object::AddComponent(std::unique_ptr<Component> c) { return Attach(std::move(c)); }

Component& Object::Attach(std::unique_ptr<Component> c) {
  c->owner_ = this;
  // A component added to an object already on its way out goes with it, unreachable.
  if (!destroyed_) c->refKey_ = world_.refs().Add(c.get());
  components_.push_back(std::move(c));
  Component& ref = *components_.back();
  // Comes last because Awake may run inside this call and must find the component owned and
  // listed.
  world_.OnComponentAdded(ref);
  return ref;
}

void Object::SetOwner(Component& c) { c.owner_ = this; }

void Object::SetPhases(Component& c, std::uint8_t phases) { c.phases_ = phases; }

bool Object::IsComponentDestroyed(const Component& c) { return c.IsDestroyed(); }

namespace detail {

void RefOf(const Object& o, std::shared_ptr<const RefTable>& table, RefKey& key) {
  table = o.world().sharedRefs();
  key = o.key_;
}

void RefOf(const Component& c, std::shared_ptr<const RefTable>& table, RefKey& key) {
  if (!c.owner_) return;  // not attached yet: nothing to name
  table = c.owner_->world().sharedRefs();
  key = c.refKey_;
}

}  // namespace detail

}  // namespace engine
