#include "platform/scene/lifecycle.h"

#include "platform/scene/component.h"
#include "platform/scene/subtree.h"
#include "platform/scene/world.h"

// Every lifecycle hook of a component is called from this file, and nowhere else:
//   Awake      when a component first finds its object active in the hierarchy (at once for a
//              component added to a live object; after references resolve for built objects).
//              A singleton's Instance is set just before it (a late singleton's before Start).
//   OnEnable   right after Awake, and whenever the component becomes live again.
//   Start      in the frame's start step, before the component's first FixedUpdate or Update.
//   FixedUpdate, Update, LateUpdate
//              in their frame steps, for live, started components whose type declares them.
//   OnDisable  when the component stops being live (disabled, object deactivated, destroyed).
//   OnDestroy  at the end of the frame in which it was destroyed, if Awake ran; a singleton's
//              Instance is cleared just before it.
// Routines owned by a component stop when its object is deactivated or it is destroyed.

namespace engine {

namespace {

// One frame, in this order; Engine::Step walks this table and nothing else orders a frame.
constexpr FrameStepInfo kFrameOrder[] = {
    {FrameStep::Time, "time", "the frame time is clamped to the longest frame and scaled by the time scale"},
    {FrameStep::Input, "input", "queued pointer presses, moves and releases reach their handlers"},
    {FrameStep::FixedSteps, "fixed steps",
     "as many fixed steps as game time allows (at most 8): FixedUpdate, then the trigger shapes (begin, stay, end)"},
    {FrameStep::Start, "start", "Start for every live component that has not started"},
    {FrameStep::Update, "update", "Update for every live, started component"},
    {FrameStep::Tweens, "tweens", "value tweens, sequences and delayed calls"},
    {FrameStep::Routines, "routines", "waiting routines whose wait is over"},
    {FrameStep::Assets, "assets", "asynchronous template loads that are ready"},
    {FrameStep::LateUpdate, "late update", "LateUpdate for every live, started component"},
    {FrameStep::Audio, "audio", "the sound device's timeline moves on by the real frame time"},
    {FrameStep::Draw, "draw", "the window backend's draw hook"},
    {FrameStep::EndOfFrame, "end of frame", "routines waiting for the end of the frame"},
    {FrameStep::Destruction, "destruction",
     "OnDisable and OnDestroy of what was destroyed this frame (and of an unloaded scene), then freeing"},
};

// The lists World keeps, indexed by Phase; Focus walks every component instead.
static_assert(int(Phase::Start) == 0 && int(Phase::FixedUpdate) == 1 && int(Phase::Update) == 2 &&
              int(Phase::LateUpdate) == 3 && int(Phase::Focus) == 4);
constexpr std::uint8_t kFrameListPhases[] = {
    kPhaseStart | kPhaseFixedUpdate | kPhaseUpdate | kPhaseLateUpdate,  // Start gates the other three
    kPhaseFixedUpdate,
    kPhaseUpdate,
    kPhaseLateUpdate,
};

}  // namespace

std::span<const FrameStepInfo> FrameOrder() { return kFrameOrder; }

void World::RunAwake(Component& c) {
  c.awoken_ = true;
  if (c.instanceHook_ && !c.instanceAtStart_) c.instanceHook_(&c, true);
  c.Awake();
}

void World::SetLive(Component& c, bool live) {
  if (c.live_ == live) return;
  c.live_ = live;
  if (live) c.OnEnable();
  else c.OnDisable();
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

void World::OnActivationChanged(Object& object, bool was) {
  if (Building()) return;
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
  TreeChanged();
  if (Building()) return;
  if (!c.owner_->activeInHierarchy()) return;
  RunAwake(c);
  if (c.enabled_ && !c.destroyed_ && c.owner_->activeInHierarchy()) SetLive(c, true);
}

void World::OnComponentEnabledChanged(Component& c) {
  if (Building() || !c.awoken_ || c.destroyed_) return;
  SetLive(c, c.enabled_ && c.owner_->activeInHierarchy());
}

void World::RunDestroy(Component& c) {
  if (c.destroyRan_) return;
  c.destroyRan_ = true;
  c.destroyed_ = true;
  if (c.live_) SetLive(c, false);
  if (c.awoken_) {
    if (c.instanceHook_) c.instanceHook_(&c, false);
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

void World::RebuildFrameLists() {
  for (auto& list : phaseLists_) list.clear();
  allComponents_.clear();
  for (auto* root : {persistentRoot_.get(), sceneRoot_.get()})
    ForSubtree(*root, false, [&](Object& o) {
      if (o.destroyed_) return;
      for (auto& c : o.components_) {
        allComponents_.push_back(c.get());
        for (int i = 0; i < 4; ++i)
          if (c->phases_ & kFrameListPhases[i]) phaseLists_[i].push_back(c.get());
      }
    });
  listsVersion_ = treeVersion_;
}

const std::vector<Component*>& World::FrameList(Phase phase, std::vector<Component*>& scratch) {
  // Lists being walked by an outer phase must not move under it; a nested phase takes a copy.
  if (listsVersion_ != treeVersion_ && phaseDepth_ == 0) RebuildFrameLists();
  const std::vector<Component*>& list = phase == Phase::Focus ? allComponents_ : phaseLists_[int(phase)];
  if (phaseDepth_ == 0) return list;
  scratch = list;
  return scratch;
}

void World::CollectAll(std::vector<Component*>& out) {
  std::vector<Component*> scratch;
  const std::vector<Component*>& all = FrameList(Phase::Focus, scratch);
  out.assign(all.begin(), all.end());
}

bool World::IsLive(const Component& c) { return c.live_ && !c.IsDestroyed(); }

void World::CollectLive(std::vector<Component*>& out) {
  std::vector<Component*> scratch;
  for (Component* c : FrameList(Phase::Focus, scratch))
    if (c->live_ && !c->IsDestroyed()) out.push_back(c);
}

void World::RunPhase(Phase phase, bool focused) {
  std::vector<Component*> scratch;
  const std::vector<Component*>& list = FrameList(phase, scratch);
  ++phaseDepth_;
  // Indexed: a component added meanwhile changes the tree's version, never this list.
  for (std::size_t i = 0; i < list.size(); ++i) {
    Component* c = list[i];
    if (!c->live_ || c->IsDestroyed()) continue;
    switch (phase) {
      case Phase::Start:
        if (c->started_) break;
        c->started_ = true;
        if (c->instanceHook_ && c->instanceAtStart_) c->instanceHook_(c, true);
        c->Start();
        break;
      case Phase::FixedUpdate:
        if (c->started_) c->FixedUpdate();
        break;
      case Phase::Update:
        if (c->started_) c->Update();
        break;
      case Phase::LateUpdate:
        if (c->started_) c->LateUpdate();
        break;
      case Phase::Focus:
        c->OnApplicationFocus(focused);
        c->OnApplicationPause(!focused);
        break;
    }
  }
  --phaseDepth_;
}

}  // namespace engine
