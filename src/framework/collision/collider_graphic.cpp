#include "framework/collision/collider_graphic.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"

namespace {

// How much taller the drawn screen is than the 1080 x 1920 layout.
float ScreenTallness() {
  const engine::Camera& cam = engine::Engine::Current().camera();
  if (cam.screenSize.x <= 0) return 1;
  return (cam.screenSize.y / cam.screenSize.x) / (1920.0f / 1080.0f);
}

}  // namespace

void ColliderGraphic::OnEnable() { ManagerGraphic::Add(*this); }
void ColliderGraphic::OnDisable() { ManagerGraphic::Remove(*this); }
void ColliderGraphic::OnDestroy() { ManagerGraphic::Remove(*this); }

bool ColliderGraphic::PassesMask(std::uint32_t mask) const {
  if (layer < 0 || layer > 31) return false;
  return (mask >> layer) & 1u;
}

engine::Vec2 ColliderGraphic::AbsScale() const {
  engine::Vec2 s = transform().LossyScale();
  return {std::fabs(s.x), std::fabs(s.y)};
}

void ColliderGraphic::ApplyTallScreen(float ratio) {
  if (_fitted) return;
  _fitted = true;
  if (ratio > 1) ShrinkBy(ratio);
}

void ColliderGraphic::FitTallScreen() { ApplyTallScreen(ScreenTallness()); }

void ManagerGraphic::Add(ColliderGraphic& collider) {
  Remove(collider);
  Colliders.emplace_back(collider);
}

void ManagerGraphic::Remove(ColliderGraphic& collider) {
  // Shapes of a world that has ended answer null: they go too.
  std::erase_if(Colliders, [&](const engine::Ref<ColliderGraphic>& r) {
    ColliderGraphic* c = r.Get();
    return !c || c == &collider;
  });
}

ColliderGraphic* PhysicGraphic::FindCast(engine::Vec2 point, std::uint32_t mask) {
  for (const auto& ref : ManagerGraphic::Colliders) {
    ColliderGraphic* c = ref.Get();
    if (c && c->PassesMask(mask) && c->Result(point)) return c;
  }
  return nullptr;
}
