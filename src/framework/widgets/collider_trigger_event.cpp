/*
 * Filters pointer events by shape: each handler raises its event only if HitsOwnCollider finds the
 * first child's collider under the pointer.
 */
#include "framework/widgets/collider_trigger_event.h"

#include "platform/base/log.h"
#include "platform/engine/engine.h"
#include "platform/scene/physics/collider2d.h"

bool ColliderTriggerEvent::HitsOwnCollider(engine::Vec2 screen, bool report) const {
  engine::Engine& eng = engine::Engine::Current();
  engine::Vec2 world = eng.camera().ScreenToWorldPoint(screen).xy();
  engine::Collider2D* hit = eng.physics().OverlapPoint(world);
  engine::Object* first = gameObject().Child(0);
  engine::Collider2D* own = first ? first->GetComponent<engine::Collider2D>() : nullptr;
  // The null test on `hit` must stay: with no child and nothing under the pointer, both pointers
  // are null and would compare equal.
  if (!hit || hit != own) {
    if (report) engine::Log::Warning("No Collider");
    return false;
  }
  if (report) engine::Log::Warning(hit->gameObject().name);
  return true;
}

// Only the press reports, so one tap logs once rather than three times.
void ColliderTriggerEvent::OnPointerDown(const engine::PointerEventData& e) {
  if (HitsOwnCollider(e.position, true)) onPointerDown.Raise();
}

void ColliderTriggerEvent::OnPointerUp(const engine::PointerEventData& e) {
  if (HitsOwnCollider(e.position, false)) onPointerUp.Raise();
}

void ColliderTriggerEvent::OnPointerClick(const engine::PointerEventData& e) {
  if (HitsOwnCollider(e.position, false)) onPointerClick.Raise();
}
