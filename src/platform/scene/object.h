#pragma once
// A named object in the scene tree. It owns its children (their order is the draw order and
// the sibling index) and its components, and carries a transform.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/json.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/ref.h"
#include "platform/scene/transform.h"

namespace engine {

class Component;
class World;

class Object {
 public:
  Object(World& world, std::string name);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  World& world() const { return world_; }
  // Unique within its world for as long as it runs: the handle slot and its generation.
  std::uint64_t Id() const { return std::uint64_t(key_.generation) << 32 | key_.index; }
  std::string name;
  std::string tag;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  // Activation: an object takes part in the frame only when it and all its ancestors are active.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  // Hierarchy. parent() is null for the top-level objects of a scene.
  Object* parent() const;
  // Moves this object under `parent` (null = top level of the active scene), last among its
  // siblings. With worldPositionStays the world position is kept.
  void SetParent(Object* parent, bool worldPositionStays = false);
  std::size_t ChildCount() const { return children_.size(); }
  Object* Child(std::size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // Finds a descendant by a relative path such as "Panel/ButtonClose" (inactive ones too).
  Object* Find(std::string_view relativePath) const;
  // "Canvas/HUD/ButtonPlay": the names from the top level down to this object.
  std::string Path() const;

  // Components.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    return Adopt(std::move(c));
  }
  // Creates a T and lets init set its fields before it is attached, so its Awake (at once on a
  // live object) already sees them: AddComponent<Text>([](Text& t) { t.text = "Hi"; }).
  template <class T, class Init>
    requires std::is_invocable_v<Init&, T&>
  T& AddComponent(Init&& init) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>();
    SetOwner(*c);
    init(*c);
    return Adopt(std::move(c));
  }
  Component& AddComponent(std::unique_ptr<Component> c);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !IsComponentDestroyed(*c)) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& ch : children_)
      if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !IsComponentDestroyed(*c)) out.push_back(t);
    for (auto& ch : children_) ch->GetComponentsInChildren<T>(out, includeInactive);
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Object* o = this; o; o = o->parent())
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }

  // Marked for destruction at the end of the frame (it and everything under it).
  bool IsDestroyed() const { return destroyed_; }
  // The data this object was built from, so it can be instantiated again (may be null).
  const std::shared_ptr<const Json>& sourceData() const { return sourceData_; }

 private:
  friend class World;
  friend class SceneBuilder;
  friend void detail::RefOf(const Object&, std::shared_ptr<const RefTable>&, RefKey&);
  Component& Attach(std::unique_ptr<Component> c);
  template <class T>
  T& Adopt(std::unique_ptr<T> c) {
    T& ref = *c;
    SetPhases(ref, PhasesOf<T>());
    Attach(std::move(c));
    return ref;
  }
  void SetOwner(Component& c);
  static void SetPhases(Component& c, std::uint8_t phases);
  static bool IsComponentDestroyed(const Component& c);

  World& world_;
  RefKey key_;
  Transform transform_;
  bool activeSelf_ = true;
  bool destroyed_ = false;
  bool internalRoot_ = false;  // the hidden roots that hold a scene's top-level objects
  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<const Json> sourceData_;
};

}  // namespace engine

// Object's member templates need the whole Component.
#include "platform/scene/component.h"
