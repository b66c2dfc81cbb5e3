/*
 * Tests points and shapes for overlap under their objects' transforms. A point is brought into
 * local units, while shapes are brought into world space: ShapeSnapshot::Of gathers outline,
 * centre, radius and bounds, and Overlaps tries the cheap bounds check before circle distance or
 * separating axes.
 */
#include "platform/scene/physics/collider2d.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool BoxCollider2D::OverlapPoint(Vec2 world) const {
  Vec2 local = transform().InverseTransformPoint(world) - offset;
  return std::fabs(local.x) <= size.x * 0.5f && std::fabs(local.y) <= size.y * 0.5f;
}

void BoxCollider2D::WorldPolygon(Vec2* out, int& count) const {
  Affine2 m = transform().WorldMatrix();
  Vec2 h = size * 0.5f;
  // The corners go round the outline in order, because Separated takes neighbouring points as
  // edges.
  out[0] = m.Apply(offset + Vec2{-h.x, -h.y});
  out[1] = m.Apply(offset + Vec2{-h.x, h.y});
  out[2] = m.Apply(offset + Vec2{h.x, h.y});
  out[3] = m.Apply(offset + Vec2{h.x, -h.y});
  count = 4;
}

bool CircleCollider2D::OverlapPoint(Vec2 world) const {
  Vec2 local = transform().InverseTransformPoint(world) - offset;
  return local.Length() <= radius;
}

void CircleCollider2D::WorldPolygon(Vec2* out, int& count) const {
  Affine2 m = transform().WorldMatrix();
  count = kMaxPoints;
  for (int i = 0; i < count; ++i) {
    float a = 2.0f * 3.14159265f * float(i) / float(count);
    out[i] = m.Apply(offset + Vec2{std::cos(a) * radius, std::sin(a) * radius});
  }
}

float CircleCollider2D::WorldRadius() const {
  Vec2 s = transform().LossyScale();
  // The larger scale wins: radius 0.5 under scale (2, 3) gives 1.5.
  return radius * std::max(s.x, s.y);
}

namespace {

// Looks for a gap along the normals of a's edges only, so false proves no overlap until b's edges
// are tried too. Axes need no unit length, as both shapes are projected on the same one. Edge (0,
// 2) gives axis (-2, 0): a at x 0 to 1 spans -2 to 0, b at x 3 to 4 spans -8 to -6, which is a
// gap.
bool Separated(const Vec2* a, int na, const Vec2* b, int nb) {
  for (int i = 0; i < na; ++i) {
    Vec2 e = a[(i + 1) % na] - a[i];
    Vec2 axis{-e.y, e.x};
    float amin = 1e30f, amax = -1e30f, bmin = 1e30f, bmax = -1e30f;
    for (int k = 0; k < na; ++k) {
      float p = a[k].x * axis.x + a[k].y * axis.y;
      amin = std::min(amin, p);
      amax = std::max(amax, p);
    }
    for (int k = 0; k < nb; ++k) {
      float p = b[k].x * axis.x + b[k].y * axis.y;
      bmin = std::min(bmin, p);
      bmax = std::max(bmax, p);
    }
    // The comparison is strict, so outlines that just touch are not separated.
    if (amax < bmin || bmax < amin) return true;
  }
  return false;
}

}  // namespace

ShapeSnapshot ShapeSnapshot::Of(const Collider2D& c) {
  ShapeSnapshot s;
  c.WorldPolygon(s.points, s.count);
  s.center = c.WorldCenter();
  s.radius = c.WorldRadius();
  s.min = s.max = s.points[0];
  for (int i = 1; i < s.count; ++i) {
    s.min = {std::min(s.min.x, s.points[i].x), std::min(s.min.y, s.points[i].y)};
    s.max = {std::max(s.max.x, s.points[i].x), std::max(s.max.y, s.points[i].y)};
  }
  return s;
}

bool Overlaps(const ShapeSnapshot& a, const ShapeSnapshot& b) {
  if (a.max.x < b.min.x || b.max.x < a.min.x || a.max.y < b.min.y || b.max.y < a.min.y) return false;
  if (a.radius > 0 && b.radius > 0) return Vec2::Distance(a.center, b.center) <= a.radius + b.radius;
  return !Separated(a.points, a.count, b.points, b.count) && !Separated(b.points, b.count, a.points, a.count);
}

bool Overlaps(const Collider2D& a, const Collider2D& b) { return Overlaps(ShapeSnapshot::Of(a), ShapeSnapshot::Of(b)); }

}  // namespace engine
