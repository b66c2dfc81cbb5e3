#include "world/cloud.h"

#include <algorithm>

#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

void Cloud::Fields(engine::FieldVisitor& v) {
  v.Field("rects", rects);
  v.Field("speed", speed);
}

float Cloud::Step(float x, float speed, float dt) {
  // The wrap waits for the frame after the edge is reached, so the cloud is seen leaving.
  if (x >= kEdge) return -kEdge;
  return std::min(x + speed * dt, kEdge);
}

void Cloud::Update() {
  const float dt = gameObject().world().FrameDelta();
  for (const auto& ref : rects) {
    engine::Object* rect = ref.Get();
    if (!rect) continue;
    engine::Transform& t = rect->transform();
    const engine::Vec2 p = t.AnchoredPosition();
    t.SetAnchoredPosition({Step(p.x, speed, dt), p.y});
  }
}
