#pragma once
// Bases of scene components that make themselves reachable by type through a static Instance.
// Singleton registers when the component is created (before Awake), SingletonLate at its first
// frame (before Start); both clear Instance when the component is destroyed. The world does
// the setting and clearing, so a subclass's own Awake, Start or OnDestroy need not call ours.
//
// Current() is the door for code that cannot do without the component, the run-wide managers
// above all (they come from prefabs/RunWide.json in every scene): none registered is a
// programmer mistake and fails loudly, naming the type and the scene. Instance, which may be
// null, is for what a scene may really lack (its own currency bar, the home's tutorial).
#include "framework/required.h"
#include "platform/scene/component.h"

// A scene loaded over another wakes its own objects before the old ones go: one of the old
// scene leaving must not take the new scene's instance with it.
template <class T>
void AssignInstance(T*& instance, T* self, bool coming) {
  if (coming) instance = self;
  else if (instance == self) instance = nullptr;
}

template <class T>
class Singleton : public engine::Component {
 public:
  static inline T* Instance = nullptr;

  Singleton() { BindInstance(&Assign, false); }

  static T& Current() {
    if (!Instance) FailRequired(ReadableTypeName(typeid(T)));
    return *Instance;
  }

 private:
  static void Assign(engine::Component* self, bool coming) { AssignInstance(Instance, static_cast<T*>(self), coming); }
};

template <class T>
class SingletonLate : public engine::Component {
 public:
  static inline T* Instance = nullptr;

  SingletonLate() { BindInstance(&Assign, true); }
  // Declared so the frame loop gives every late singleton its first-frame step.
  void Start() override {}

  // Set from the component's first frame: an object woken in the same frame reaches it from a
  // loading callback or its own Start, not from Awake.
  static T& Current() {
    if (!Instance) FailRequired(ReadableTypeName(typeid(T)) + " (a late singleton, there from its first frame)");
    return *Instance;
  }

 private:
  static void Assign(engine::Component* self, bool coming) { AssignInstance(Instance, static_cast<T*>(self), coming); }
};
