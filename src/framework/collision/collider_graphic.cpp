/*
 * Keeps the live shapes in one registry and answers point queries by walking it in order. Enabling
 * a shape adds it, and disabling or destroying it takes it out. The fit to a tall screen is put
 * off to a loading callback.
 */
#include "framework/collision/collider_graphic.h"

#include <algorithm>
#include <cmath>

#include "framework/config/game_config.h"
#include "framework/loading/loading_manager.h"
#include "platform/engine/engine.h"
#include "platform/scene/ref.h"

void ColliderGraphic::OnEnable() { ManagerGraphic::Add(*this); }
void ColliderGraphic::OnDisable() { ManagerGraphic::Remove(*this); }
void ColliderGraphic::OnDestroy() { ManagerGraphic::Remove(*this); }

// Layer 3 passes a mask of 8, since 8 >> 3 is 1. Other layers are refused first because shifting
// by a negative count or by 32 and more is undefined.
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
  // Set even when the ratio is 1 or less, so a later call cannot shrink the shape.
  _fitted = true;
  if (ratio > 1) ShrinkBy(ratio);
}

void ColliderGraphic::FitTallScreen() {
  // The screen's ratio is known once the boot has measured it: at the next data step.
  LoadingManager* loading = LoadingManager::Instance();
  if (!loading) return;
  loading->AddCallBackLoadData(engine::WhileAlive(engine::Ref<ColliderGraphic>(*this), [](ColliderGraphic& c) {
    if (GameConfig::Instance) c.ApplyTallScreen(GameConfig::Instance->RatioScaleScreen());
  }));
}

void ManagerGraphic::Add(ColliderGraphic& collider) {
  // Removing first prevents duplicates and moves a shape enabled again to the end, behind the
  // others in FindCast.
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
