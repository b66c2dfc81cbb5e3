#include "framework/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace {
// Slower than this a glide has stopped (layout pixels a second).
constexpr float kRestingSpeed = 10;
}  // namespace

void ScrollView::Fields(engine::FieldVisitor& v) {
  v.Field("content", content);
  v.Field("decelerationRate", decelerationRate);
}

float ScrollView::MaxScroll() const {
  engine::Object* c = content.Get();
  if (!c) return 0;
  return std::max(0.f, c->transform().LocalRect().height - transform().LocalRect().height);
}

void ScrollView::ScrollTo(float y) {
  engine::Object* c = content.Get();
  if (!c) return;
  engine::Vec2 p = c->transform().AnchoredPosition();
  // A list the game slid past its end (to show a row at the top) comes back from there as the
  // finger moves it, rather than jumping.
  float clamped = std::clamp(y, std::min(0.f, p.y), std::max(MaxScroll(), p.y));
  if (clamped != y) _velocity = 0;
  c->transform().SetAnchoredPosition({p.x, clamped});
}

void ScrollView::OnBeginDrag(const engine::PointerEventData&) {
  _dragging = true;
  _velocity = 0;
  if (engine::Object* c = content.Get()) _lastY = c->transform().AnchoredPosition().y;
  engine::Engine::Current().input().CancelClick();
}

void ScrollView::OnDrag(const engine::PointerEventData& e) {
  engine::Object* c = content.Get();
  if (c) ScrollTo(c->transform().AnchoredPosition().y + e.delta.y);
}

void ScrollView::OnEndDrag(const engine::PointerEventData&) { _dragging = false; }

void ScrollView::OnDisable() {
  _dragging = false;
  _velocity = 0;
}

void ScrollView::Update() {
  engine::Object* c = content.Get();
  float dt = gameObject().world().FrameDelta();
  if (!c || dt <= 0) return;
  if (_dragging) {
    // The finger's recent speed, smoothed over a few frames, is what a flick glides on with; a
    // finger held still lets it fall away.
    float y = c->transform().AnchoredPosition().y;
    _velocity += (((y - _lastY) / dt) - _velocity) * std::min(1.f, dt * 10);
    _lastY = y;
    return;
  }
  if (_velocity == 0) return;
  _velocity *= std::pow(decelerationRate, dt);
  if (std::fabs(_velocity) < kRestingSpeed) {
    _velocity = 0;
    return;
  }
  ScrollTo(c->transform().AnchoredPosition().y + _velocity * dt);
}
