#pragma once
// The scene graph: the objects of the active scene and the persistent ones, the lifecycle
// that runs their components, deferred destruction and scene loading.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/json.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/object.h"
#include "platform/scene/ref_table.h"

namespace engine {

class ClipLibrary;
struct SkeletonData;
class Component;
class ComponentRegistry;

class World {
 public:
  World(ComponentRegistry& registry, std::string assetDir);
  ~World();

  ComponentRegistry& registry() { return registry_; }
  const std::string& AssetDir() const { return assetDir_; }

  // A new, active, empty object under `parent` (null: top level of the active scene).
  Object& CreateObject(std::string name, Object* parent = nullptr);

  // Marks for destruction; the hooks run and the memory goes at the end of the frame.
  void Destroy(Object& object);
  void Destroy(Component& component);
  // Runs the pending destructions (the engine calls it at the end of every frame).
  void FlushDestroyed();

  // Keeps an object (its top-level ancestor, in fact) across scene loads.
  void MarkPersistent(Object& object);
  bool IsPersistent(const Object& object) const;

  // Finds an object by path from the top level ("Canvas/HUD/ButtonPlay"), active scene first,
  // then persistent objects; inactive objects are found too.
  Object* Find(std::string_view path) const;

  // Replaces the active scene with the one in assets/scenes/NAME.json. Persistent objects stay.
  // A missing or malformed scene file logs a warning and keeps the current scene.
  bool LoadScene(std::string_view name);
  const std::string& ActiveSceneName() const { return sceneName_; }
  // Whether assets/scenes/NAME.json is there to load (not whether it is well formed).
  bool HasScene(std::string_view name) const;

  // Builds objects from template data (the same format as a scene's objects) under `parent`.
  Object* Instantiate(const Json& data, Object* parent = nullptr);
  // A new copy of `original` made from the data it was built from.
  Object* Instantiate(const Object& original, Object* parent = nullptr);

  // Top-level objects: persistent ones first, then the active scene's, in order.
  std::vector<Object*> TopLevel() const;
  // Every live component in tree order.
  void CollectLive(std::vector<Component*>& out);
  // Every component in tree order, live or not (the caller tests `IsLive`); the list holds until
  // the tree next changes.
  void CollectAll(std::vector<Component*>& out);
  static bool IsLive(const Component& c);
  // Goes up whenever the tree changes, so a caller can keep what it derived from the tree.
  std::uint64_t TreeVersion() const { return treeVersion_; }

  // Runs one per-frame phase on every live component that declares it, in tree order (see
  // lifecycle.cpp). `focused` is what Focus reports.
  void RunPhase(Phase phase, bool focused = false);
  // Objects or components were added, removed, moved or reordered: the frame lists are rebuilt
  // before they are next used.
  void TreeChanged() { ++treeVersion_; }

  // The handle slots of this world's objects and components (see ref.h).
  RefTable& refs() { return *refs_; }
  std::shared_ptr<const RefTable> sharedRefs() const { return refs_; }

  // The skeleton assets/skeletons/NAME.json, read once per world and shared by every object
  // that plays it; null (warned once) when the file is unusable.
  std::shared_ptr<const SkeletonData> LoadSkeleton(const std::string& name);

  // Sound clips for audio sources (null in a world without sound output).
  ClipLibrary* clips() const { return clips_; }
  void SetClips(ClipLibrary* clips) { clips_ = clips; }

  // This frame's game time in seconds, for scene components that animate on their own.
  float FrameDelta() const { return frameDelta_; }
  void SetFrameDelta(float dt) { frameDelta_ = dt; }

  Object& sceneRoot() { return *sceneRoot_; }
  Object& persistentRoot() { return *persistentRoot_; }

  // Lifecycle entry points used by Object and Component.
  void OnActivationChanged(Object& object, bool wasActiveInHierarchy);
  void OnComponentAdded(Component& component);
  void OnComponentEnabledChanged(Component& component);
  // Suspends lifecycle calls while a tree is being built, so references resolve first.
  bool Building() const { return building_ > 0; }

  // Called when an object or component is destroyed, so timers and routines on it stop.
  std::function<void(Object&)> onObjectDestroyed;
  std::function<void(Component&)> onComponentDestroyed;
  std::function<void(Component&)> onComponentDeactivated;

 private:
  friend class SceneBuilder;
  std::string SceneFile(std::string_view name) const;
  void Awaken(Object& object);
  void RunAwake(Component& c);
  void RebuildFrameLists();
  // The components of a phase's list, or, inside another phase, a fresh copy of it.
  const std::vector<Component*>& FrameList(Phase phase, std::vector<Component*>& scratch);
  void SetLive(Component& c, bool live);
  void RunDestroy(Object& object);
  void RunDestroy(Component& c);
  // Marks a subtree destroyed: it stops taking part and its handles answer null from now on.
  void MarkDestroyed(Object& root);
  // Clears the singleton Instance of every component of the subtree that holds one.
  void ReleaseSingletons(Object& root);

  ComponentRegistry& registry_;
  std::string assetDir_;
  std::string sceneName_;
  // Before the roots: objects give their slots up as they are freed.
  std::shared_ptr<RefTable> refs_ = std::make_shared<RefTable>();
  std::unique_ptr<Object> sceneRoot_;
  std::unique_ptr<Object> persistentRoot_;
  std::vector<std::unique_ptr<Object>> unloading_;  // roots of scenes replaced this frame
  std::vector<Object*> pendingObjects_;
  std::vector<Component*> pendingComponents_;
  int building_ = 0;
  // Per-phase lists in tree order, and every component; rebuilt when the tree has changed.
  std::vector<Component*> phaseLists_[4];
  std::vector<Component*> allComponents_;
  std::uint64_t treeVersion_ = 1;
  std::uint64_t listsVersion_ = 0;
  int phaseDepth_ = 0;
  float frameDelta_ = 0;
  ClipLibrary* clips_ = nullptr;
  std::map<std::string, std::shared_ptr<const SkeletonData>> skeletons_;
};

}  // namespace engine
