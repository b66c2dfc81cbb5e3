#pragma once
// Where an object sits: a local position, a rotation about z in degrees and a scale, relative
// to its parent. UI objects also carry a rectangle (anchors, size, pivot) inside the parent's
// rectangle; for them the local x/y follow from the anchors and the anchored position.
#include "platform/base/math.h"

namespace engine {

class Object;

struct RectData {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};
  Vec2 pivot{0.5f, 0.5f};
};

// An axis-aligned rectangle; x/y is the lower-left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
};

class Transform {
 public:
  explicit Transform(Object& owner) : owner_(owner) {}

  Object& owner() const { return owner_; }
  Transform* parent() const;

  // Local values relative to the parent.
  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 p);
  float LocalRotation() const { return rotation_; }
  void SetLocalRotation(float degrees) { rotation_ = degrees; }
  Vec3 LocalScale() const { return scale_; }
  void SetLocalScale(Vec3 s) { scale_ = s; }

  // World values.
  Vec3 Position() const;
  void SetPosition(Vec3 world);
  float Rotation() const;
  Vec2 LossyScale() const;
  Affine2 LocalMatrix() const;
  Affine2 WorldMatrix() const;
  Vec2 TransformPoint(Vec2 local) const { return WorldMatrix().Apply(local); }
  Vec2 InverseTransformPoint(Vec2 world) const { return WorldMatrix().Inverse().Apply(world); }

  // UI rectangle. An object becomes a UI object the first time its rectangle is set.
  bool IsRect() const { return isRect_; }
  void MakeRect() { isRect_ = true; }
  const RectData& rect() const { return rect_; }
  RectData& mutableRect() { isRect_ = true; return rect_; }
  Vec2 AnchoredPosition() const { return rect_.anchoredPosition; }
  void SetAnchoredPosition(Vec2 p) { isRect_ = true; rect_.anchoredPosition = p; }
  Vec2 SizeDelta() const { return rect_.sizeDelta; }
  void SetSizeDelta(Vec2 s) { isRect_ = true; rect_.sizeDelta = s; }
  // Size after anchors stretch it across the parent.
  Vec2 Size() const;
  // The rectangle in the object's own space (pivot at the origin).
  Rect LocalRect() const;
  // The four world corners: lower-left, upper-left, upper-right, lower-right.
  void WorldCorners(Vec2 out[4]) const;

 private:
  Vec2 AnchorReference() const;

  Object& owner_;
  Vec3 position_{};  // for non-rect objects: x, y, z; for rect objects only z is used
  float rotation_ = 0;
  Vec3 scale_{1, 1, 1};
  bool isRect_ = false;
  RectData rect_;
};

}  // namespace engine
