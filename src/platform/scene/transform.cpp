/*
 * Computes positions, sizes and matrices on demand by walking up the parent chain; nothing is
 * cached, so a change to a parent shows in the next query. For rect objects the local x and y are
 * derived from the parent's rectangle, the anchors and the pivot, while other objects store them
 * directly.
 */
#include "platform/scene/transform.h"

#include <cmath>

#include "platform/scene/object.h"

namespace engine {

Transform* Transform::parent() const {
  Object* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

Vec2 Transform::Size() const {
  Vec2 size = rect_.sizeDelta;
  Transform* p = parent();
  // The anchor span adds a share of the parent's size: anchors 0 to 1 under a width of 1080 with a
  // sizeDelta of -40 give 1040.
  if (p && p->IsRect()) {
    Vec2 ps = p->Size();
    size.x += (rect_.anchorMax.x - rect_.anchorMin.x) * ps.x;
    size.y += (rect_.anchorMax.y - rect_.anchorMin.y) * ps.y;
  }
  return size;
}

Rect Transform::LocalRect() const {
  Vec2 s = Size();
  return {-rect_.pivot.x * s.x, -rect_.pivot.y * s.y, s.x, s.y};
}

// The point in the parent's space the anchored position is measured from.
Vec2 Transform::AnchorReference() const {
  Transform* p = parent();
  if (!p || !p->IsRect()) return {0, 0};
  Rect pr = p->LocalRect();
  Vec2 lo{pr.x + rect_.anchorMin.x * pr.width, pr.y + rect_.anchorMin.y * pr.height};
  Vec2 hi{pr.x + rect_.anchorMax.x * pr.width, pr.y + rect_.anchorMax.y * pr.height};
  // The pivot picks the point between the two anchor corners; when the anchors coincide it has no
  // effect.
  return {lo.x + (hi.x - lo.x) * rect_.pivot.x, lo.y + (hi.y - lo.y) * rect_.pivot.y};
}

Vec3 Transform::LocalPosition() const {
  if (!isRect_) return position_;
  Vec2 p = AnchorReference() + rect_.anchoredPosition;
  return {p.x, p.y, position_.z};
}

void Transform::SetLocalPosition(Vec3 p) {
  if (!isRect_) {
    position_ = p;
    return;
  }
  // Inverse of LocalPosition, so reading the position back gives `p` for the current anchors and
  // parent size.
  rect_.anchoredPosition = p.xy() - AnchorReference();
  position_.z = p.z;
}

Affine2 Transform::LocalMatrix() const {
  Vec3 p = LocalPosition();
  return Affine2::Make(p.xy(), rotation_, scale_.xy());
}

Affine2 Transform::WorldMatrix() const {
  Affine2 m = LocalMatrix();
  // Each parent's matrix goes on the left, so a point passes through the object's own transform
  // first and the root's last.
  for (Transform* p = parent(); p; p = p->parent()) m = p->LocalMatrix() * m;
  return m;
}

Vec3 Transform::Position() const {
  Vec2 w = WorldMatrix().Apply({0, 0});
  return {w.x, w.y, LocalPosition().z};
}

void Transform::SetPosition(Vec3 world) {
  Transform* p = parent();
  // The parent's inverse takes the world point into the space local positions use; z is stored as
  // given.
  Vec2 local = p ? p->WorldMatrix().Inverse().Apply(world.xy()) : world.xy();
  SetLocalPosition({local.x, local.y, world.z});
}

float Transform::Rotation() const {
  // The sum of the rotations up the chain, not read back from the matrix: a mirrored object
  // (x scale −1) has a matrix that reads as a half turn, which it is not.
  float degrees = rotation_;
  for (const Transform* p = parent(); p; p = p->parent()) degrees += p->rotation_;
  // Brings the sum into -180 to 180, so 270 becomes -90; the next line reports a half turn as 180
  // only.
  degrees = std::remainder(degrees, 360.0f);
  return degrees == -180.0f ? 180.0f : degrees;
}

Vec2 Transform::LossyScale() const { return WorldMatrix().Scale(); }

void Transform::WorldCorners(Vec2 out[4]) const {
  Rect r = LocalRect();
  Affine2 m = WorldMatrix();
  out[0] = m.Apply({r.x, r.y});
  out[1] = m.Apply({r.x, r.y + r.height});
  out[2] = m.Apply({r.x + r.width, r.y + r.height});
  out[3] = m.Apply({r.x + r.width, r.y});
}

}  // namespace engine
