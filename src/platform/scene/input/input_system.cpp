/*
 * Turns queued pointer events into calls on scene components. Dispatch drains the queue in arrival
 * order; Press casts once and fixes the targets for press, click and drag, which Move and Release
 * then work from. FindHandler climbs from an object through its parents, so a child can be hit
 * while an ancestor answers. Handlers run in the middle of an event and may change these targets,
 * so they are tested again before use.
 */
#include "platform/scene/input/input_system.h"

#include <utility>

#include "platform/scene/component.h"
#include "platform/scene/draw_order.h"
#include "platform/scene/physics/collider2d.h"
#include "platform/scene/physics/physics2d.h"
#include "platform/scene/ui/canvas_group.h"
#include "platform/scene/ui/graphic.h"
#include "platform/scene/ui/rect_mask.h"
#include "platform/scene/world.h"

namespace engine {

// Writes owner only when a handler is found, so callers start it at null.
template <class T>
T* FindHandler(Object* hit, Object** owner) {
  for (Object* o = hit; o; o = o->parent()) {
    for (auto& c : o->components()) {
      if (!c->isActiveAndEnabled()) continue;
      if (auto* h = dynamic_cast<T*>(c.get())) {
        if (owner) *owner = o;
        return h;
      }
    }
  }
  return nullptr;
}

// The template body is visible only in this source file, so a new handler interface needs its own
// instantiation here to link.
template IPointerDownHandler* FindHandler<IPointerDownHandler>(Object*, Object**);
template IPointerUpHandler* FindHandler<IPointerUpHandler>(Object*, Object**);
template IPointerClickHandler* FindHandler<IPointerClickHandler>(Object*, Object**);
template IBeginDragHandler* FindHandler<IBeginDragHandler>(Object*, Object**);
template IDragHandler* FindHandler<IDragHandler>(Object*, Object**);
template IEndDragHandler* FindHandler<IEndDragHandler>(Object*, Object**);

namespace {

// One enabled blocking group anywhere up the chain is enough; a nested group cannot let rays
// through again.
bool BlockedByGroup(const Object& o) {
  for (const Object* p = &o; p; p = p->parent())
    if (auto* g = p->GetComponent<CanvasGroup>(); g && g->enabled() && !g->blocksRaycasts) return true;
  return false;
}

bool TakesRays(const Graphic& g) { return g.raycastTarget && g.isActiveAndEnabled() && !BlockedByGroup(g.gameObject()); }

// Handlers on ancestors count too. An end-drag handler alone does not, since Press never picks a
// drag target by it.
bool HasAnyHandler(Object* o) {
  return FindHandler<IPointerDownHandler>(o) || FindHandler<IPointerUpHandler>(o) ||
         FindHandler<IPointerClickHandler>(o) || FindHandler<IDragHandler>(o) || FindHandler<IBeginDragHandler>(o);
}

}  // namespace

// Walks the draw order backwards, so the first graphic hit is the top-most. A graphic without
// handlers still stops the search and hides the shapes behind it.
Object* InputSystem::Raycast(Vec2 screen) const {
  Vec2 world = camera_.ScreenToWorldPoint(screen).xy();
  auto order = DrawOrder(world_);
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    auto* g = (*it)->GetComponent<Graphic>();
    if (g && TakesRays(*g) && g->HitTest(world) && !RectMask2D::Clips(**it, world)) return *it;
  }
  if (Collider2D* c = physics_.OverlapPoint(world)) return &c->gameObject();
  return nullptr;
}

std::vector<Object*> InputSystem::Targets() const {
  std::vector<Object*> out;
  auto order = DrawOrder(world_);
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    Object* o = *it;
    auto* g = o->GetComponent<Graphic>();
    auto* c = o->GetComponent<Collider2D>();
    // No point is tested here, so clipped or covered objects are listed too.
    bool hittable = (g && TakesRays(*g)) || (c && c->isActiveAndEnabled());
    if (hittable && HasAnyHandler(o)) out.push_back(o);
  }
  return out;
}

void InputSystem::Dispatch() {
  backThisFrame_ = std::exchange(backQueued_, false);
  while (!queue_.empty()) {
    // Copied because pop_front destroys the element; popping first also lets a handler queue more
    // events for this same loop.
    RawEvent e = queue_.front();
    queue_.pop_front();
    switch (e.type) {
      case EventType::Press: Press(e.position); break;
      case EventType::Move: Move(e.position); break;
      case EventType::Release: Release(e.position); break;
    }
  }
}

void InputSystem::Press(Vec2 p) {
  if (pressed_) return;  // single touch: a second press while one is down is ignored
  pressed_ = true;
  data_ = {};
  data_.position = data_.pressPosition = p;
  Object* hit = Raycast(p);
  Object* downOwner = nullptr;
  auto* down = FindHandler<IPointerDownHandler>(hit, &downOwner);
  FindHandler<IPointerClickHandler>(hit, &clickTarget_);
  Object* dragOwner = nullptr;
  if (!FindHandler<IDragHandler>(hit, &dragOwner)) FindHandler<IBeginDragHandler>(hit, &dragOwner);
  data_.pointerPress = downOwner ? downOwner : clickTarget_;
  data_.pointerDrag = dragOwner;
  if (down) down->OnPointerDown(data_);
}

void InputSystem::Move(Vec2 p) {
  data_.delta = p - data_.position;
  data_.position = p;
  if (!pressed_ || !data_.pointerDrag) return;
  if (!data_.dragging) {
    // With the default threshold of 10, a press at (100, 100) moved to (103, 104) has gone 5 and
    // waits; at (106, 108) it has gone 10 and the drag begins.
    if (Vec2::Distance(p, data_.pressPosition) < dragThreshold) return;
    data_.dragging = true;
    if (auto* h = FindHandler<IBeginDragHandler>(data_.pointerDrag)) h->OnBeginDrag(data_);
  }
  if (data_.pointerDrag)
    if (auto* h = FindHandler<IDragHandler>(data_.pointerDrag)) h->OnDrag(data_);
}

void InputSystem::Release(Vec2 p) {
  if (!pressed_) return;
  data_.delta = p - data_.position;
  data_.position = p;
  // Cleared before the handlers run, so Pressed() is already false inside them.
  pressed_ = false;
  if (data_.pointerPress)
    if (auto* h = FindHandler<IPointerUpHandler>(data_.pointerPress)) h->OnPointerUp(data_);
  Object* releaseClick = nullptr;
  FindHandler<IPointerClickHandler>(Raycast(p), &releaseClick);
  // Dragging the click target itself cancels its click; when an ancestor is dragged instead, the
  // click stands unless CancelClick was called.
  bool draggedAway = data_.dragging && data_.pointerDrag == clickTarget_;
  if (clickTarget_ && releaseClick == clickTarget_ && !draggedAway)
    if (auto* h = FindHandler<IPointerClickHandler>(clickTarget_)) h->OnPointerClick(data_);
  if (data_.dragging && data_.pointerDrag)
    if (auto* h = FindHandler<IEndDragHandler>(data_.pointerDrag)) h->OnEndDrag(data_);
  data_.dragging = false;
  data_.pointerPress = data_.pointerDrag = nullptr;
  clickTarget_ = nullptr;
}

// Matches this exact object only, so its descendants need calls of their own.
void InputSystem::Forget(const Object& o) {
  if (data_.pointerPress == &o) data_.pointerPress = nullptr;
  if (data_.pointerDrag == &o) data_.pointerDrag = nullptr;
  if (clickTarget_ == &o) clickTarget_ = nullptr;
}

}  // namespace engine
