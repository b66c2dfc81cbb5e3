#pragma once
// The base of everything that gives an object behaviour. The World calls the lifecycle hooks,
// all from lifecycle.cpp, where their order and the frame's are written once: Awake when the
// object first becomes active, OnEnable / OnDisable as it becomes live or stops being live,
// Start before its first Update, Update and LateUpdate every frame, OnDestroy at the end of
// the frame it was destroyed in.
#include <cstdint>
#include <string>

#include "platform/routine/routine_scheduler.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/object.h"

namespace engine {

class Collider2D;
class FieldVisitor;

class Component {
 public:
  virtual ~Component() = default;

  Object& gameObject() const { return *owner_; }
  Transform& transform() const { return owner_->transform(); }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const;
  // Destroyed itself, or its object was (it stops taking part at once; it is freed at frame end).
  bool IsDestroyed() const { return destroyed_ || owner_->IsDestroyed(); }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter2D(Collider2D&) {}
  virtual void OnTriggerStay2D(Collider2D&) {}
  virtual void OnTriggerExit2D(Collider2D&) {}
  // The application gained or lost focus (the window, or the phone's foreground).
  virtual void OnApplicationFocus(bool) {}
  virtual void OnApplicationPause(bool) {}

  // Declares the editor fields, once: scene loading reads them through it (before Awake), a
  // dump writes them (see fields.h). A subclass declares its base's fields first.
  virtual void Fields(FieldVisitor&) {}

  // Routines belong to their component: they stop when it is disabled or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  template <class T>
  T* GetComponent() const { return owner_->GetComponent<T>(); }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
  }

 protected:
  // The singleton bases hand their type's Instance to the world, which sets it before Awake
  // (before Start with atStart) and clears it when the component is destroyed, so no subclass
  // can forget to. The hook gets the component and whether it is coming (true) or going.
  using InstanceHook = void (*)(Component* self, bool coming);
  void BindInstance(InstanceHook hook, bool atStart) {
    instanceHook_ = hook;
    instanceAtStart_ = atStart;
  }

 private:
  friend class Object;
  friend class World;
  friend class SceneBuilder;
  friend class ComponentRegistry;
  friend void detail::RefOf(const Component&, std::shared_ptr<const RefTable>&, RefKey&);
  Object* owner_ = nullptr;
  RefKey refKey_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyed_ = false;
  bool destroyRan_ = false;
  InstanceHook instanceHook_ = nullptr;
  bool instanceAtStart_ = false;
  std::uint8_t phases_ = kAllPhases;  // PhasesOf its type, where the type was known
};

}  // namespace engine
