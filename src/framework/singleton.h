#pragma once
// Bases of scene components that make themselves reachable by type through a static Instance.
// Singleton registers when the component is created (Awake), SingletonLate at its first frame
// (Start); both clear Instance when the component is destroyed. Subclasses that override a
// step call the base's first.
#include "platform/scene/component.h"

template <class T>
class Singleton : public engine::Component {
 public:
  static inline T* Instance = nullptr;

  void Awake() override { Instance = static_cast<T*>(this); }
  void OnDestroy() override { Instance = nullptr; }
};

template <class T>
class SingletonLate : public engine::Component {
 public:
  static inline T* Instance = nullptr;

  void Start() override { Instance = static_cast<T*>(this); }
  void OnDestroy() override { Instance = nullptr; }
};
