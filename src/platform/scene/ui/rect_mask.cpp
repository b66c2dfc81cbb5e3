/*
 * Both static functions climb from the object's parent to the root and skip disabled masks. Clips
 * tests a point in each mask's own space, while ClipRect intersects the masks' bounds in layout
 * pixels.
 */
#include "platform/scene/ui/rect_mask.h"

#include <algorithm>

#include "platform/scene/object.h"

namespace engine {

Rect RectMask2D::Bounds(const Affine2& toLayout) const {
  Rect r = transform().LocalRect();
  Vec2 corners[] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}};
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (Vec2 c : corners) {
    Vec2 p = toLayout.Apply(c);
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool RectMask2D::Clips(const Object& object, Vec2 world) {
  for (const Object* o = object.parent(); o; o = o->parent()) {
    const auto* mask = o->GetComponent<RectMask2D>();
    if (!mask || !mask->enabled()) continue;
    // One mask that excludes the point is enough, so the climb ends here.
    if (!mask->transform().LocalRect().Contains(mask->transform().InverseTransformPoint(world))) return true;
  }
  return false;
}

bool RectMask2D::ClipRect(const Object& object, const Affine2& camera, Rect& out) {
  bool any = false;
  for (const Object* o = object.parent(); o; o = o->parent()) {
    const auto* mask = o->GetComponent<RectMask2D>();
    if (!mask || !mask->enabled()) continue;
    // The product applies right to left: mask space to world, then world to layout.
    Rect r = mask->Bounds(camera * mask->transform().WorldMatrix());
    if (any) {
      float x0 = std::max(out.x, r.x), y0 = std::max(out.y, r.y);
      float x1 = std::min(out.x + out.width, r.x + r.width), y1 = std::min(out.y + out.height, r.y + r.height);
      // Masks that don't overlap give a size of 0, not a negative one: 0..100 with 150..200 starts
      // at 150 with width 0. The result is still true, meaning nothing shows.
      r = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    }
    out = r;
    any = true;
  }
  return any;
}

}  // namespace engine
