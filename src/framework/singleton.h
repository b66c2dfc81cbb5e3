#pragma once
// Bases of scene components that make themselves reachable by type through a static Instance.
// Singleton registers when the component is created (before Awake), SingletonLate at its first
// frame (before Start); both clear Instance when the component is destroyed. The world does
// the setting and clearing, so a subclass's own Awake, Start or OnDestroy need not call ours.
#include "platform/scene/component.h"

template <class T>
class Singleton : public engine::Component {
 public:
  static inline T* Instance = nullptr;

  Singleton() { BindInstance(&Assign, false); }

 private:
  static void Assign(engine::Component* self) { Instance = static_cast<T*>(self); }
};

template <class T>
class SingletonLate : public engine::Component {
 public:
  static inline T* Instance = nullptr;

  SingletonLate() { BindInstance(&Assign, true); }
  // Declared so the frame loop gives every late singleton its first-frame step.
  void Start() override {}

 private:
  static void Assign(engine::Component* self) { Instance = static_cast<T*>(self); }
};
