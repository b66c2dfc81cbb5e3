/*
 * Decides which parts of a drawn skeleton take presses. HitTest and HitBounds both walk DrawItems
 * and size each picture through HitFraction, so a change there moves both together. With hitDrawn
 * at 0 or below, both fall back to the whole rectangle.
 */
#include "platform/scene/skeleton/skeleton_graphic.h"

#include <algorithm>

namespace engine {

namespace {

// Matches anywhere in the path, so "ear" also finds "bear"; an empty part matches every picture.
bool Names(const std::vector<std::string>& parts, const std::string& image) {
  return std::any_of(parts.begin(), parts.end(), [&](const std::string& part) { return image.find(part) != std::string::npos; });
}

}  // namespace

float SkeletonGraphic::HitFraction(const SkeletonDrawItem& item) const {
  if (item.image.empty() || item.color.a <= 0 || item.width <= 0 || item.height <= 0) return 0;
  if (Names(hitIgnore, item.image)) return 0;
  return Names(hitNarrow, item.image) ? hitDrawn * kNarrow : hitDrawn;
}

bool SkeletonGraphic::HitTest(Vec2 world) const {
  if (hitDrawn <= 0) return Graphic::HitTest(world);
  for (const SkeletonDrawItem& item : DrawItems()) {
    float f = HitFraction(item);
    if (f <= 0) continue;
    // The ellipse inside each picture: the parts of a body are round, their corners empty.
    Vec2 p = item.transform.Inverse().Apply(world);
    // With width 200 and f 0.5 the half-axis is 50, so p.x = 40 gives dx 0.8.
    float dx = p.x / (item.width * 0.5f * f), dy = p.y / (item.height * 0.5f * f);
    if (dx * dx + dy * dy <= 1) return true;
  }
  return false;
}

bool SkeletonGraphic::HitBounds(Vec2& lo, Vec2& hi) const {
  if (hitDrawn <= 0) return false;
  bool any = false;
  for (const SkeletonDrawItem& item : DrawItems()) {
    float f = HitFraction(item);
    if (f <= 0) continue;
    float w = item.width * 0.5f * f, h = item.height * 0.5f * f;
    for (Vec2 corner : {Vec2{-w, -h}, Vec2{w, -h}, Vec2{w, h}, Vec2{-w, h}}) {
      Vec2 p = item.transform.Apply(corner);
      // The first corner seeds both bounds, so the caller's values don't count.
      if (!any) lo = hi = p;
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
      any = true;
    }
  }
  return any;
}

}  // namespace engine
