#pragma once
// Ref<T>: a handle to an object (T = Object) or a component of type T that cannot dangle. It
// holds a slot and a generation of its world's table, and Get() answers null from the moment
// the object (or component) is marked destroyed, also when its scene is unloaded, so a field,
// a timed call or a routine may keep one across frames and check it before use.
//   Ref<Text> label;  ...  if (Text* t = label.Get()) t->text = "Hi";
#include <cassert>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/scene/ref_table.h"

namespace engine {

class Object;
class Component;

namespace detail {
// Defined with Object and Component: the table and key of a live object or component.
void RefOf(const Object& o, std::shared_ptr<const RefTable>& table, RefKey& key);
void RefOf(const Component& c, std::shared_ptr<const RefTable>& table, RefKey& key);
}  // namespace detail

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T& target) { detail::RefOf(target, table_, key_); }
  Ref(T* target) {
    if (target) detail::RefOf(*target, table_, key_);
  }

  T* Get() const {
    if (!table_) return nullptr;
    void* p = table_->Get(key_);
    if constexpr (std::is_same_v<T, Object>) return static_cast<Object*>(p);
    else return static_cast<T*>(static_cast<Component*>(p));
  }
  bool IsValid() const { return Get() != nullptr; }
  explicit operator bool() const { return IsValid(); }
  // For a target known to live; reaching through an empty handle is a programmer mistake.
  T* operator->() const {
    T* p = Get();
    assert(p && "the referenced object is gone");
    return p;
  }
  T& operator*() const { return *operator->(); }
  bool operator==(const T* p) const { return Get() == p; }
  void Reset() {
    table_.reset();
    key_ = {};
  }

 private:
  std::shared_ptr<const RefTable> table_;
  RefKey key_;
};

// A callable that runs fn(target, args...) only while the target lives, and does nothing once
// it is gone: for callbacks, timed calls and tween hooks that may outlive what they act on.
template <class T, class F>
auto WhileAlive(Ref<T> ref, F fn) {
  return [ref = std::move(ref), fn = std::move(fn)](auto&&... args) {
    if (T* t = ref.Get()) fn(*t, std::forward<decltype(args)>(args)...);
  };
}

}  // namespace engine
