#pragma once
// 2D trigger shapes. A shape is measured in its object's local units and follows the object's
// world transform (rotation and scale included). Shapes overlapping report begin, stay and end
// to the components of both objects.
#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"

namespace engine {

class Collider2D : public Component {
 public:
  Vec2 offset{0, 0};
  bool isTrigger = true;

  void Fields(FieldVisitor& v) override {
    v.Field("offset", offset);
    v.Field("isTrigger", isTrigger);
  }
  virtual bool OverlapPoint(Vec2 world) const = 0;
  // The shape as a polygon in world space (a circle as many sides) for overlap tests.
  virtual void WorldPolygon(Vec2* out, int& count) const = 0;
  // Centre and (for circles) radius in world space; boxes report radius 0.
  virtual Vec2 WorldCenter() const { return transform().TransformPoint(offset); }
  virtual float WorldRadius() const { return 0; }
  static constexpr int kMaxPoints = 24;
};

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size{1, 1};

  void Fields(FieldVisitor& v) override {
    Collider2D::Fields(v);
    v.Field("size", size);
  }
  bool OverlapPoint(Vec2 world) const override;
  void WorldPolygon(Vec2* out, int& count) const override;
};

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;

  void Fields(FieldVisitor& v) override {
    Collider2D::Fields(v);
    v.Field("radius", radius);
  }
  bool OverlapPoint(Vec2 world) const override;
  void WorldPolygon(Vec2* out, int& count) const override;
  float WorldRadius() const override;
};

// A shape's world outline, computed once per step and tested against many others.
struct ShapeSnapshot {
  Vec2 points[Collider2D::kMaxPoints];
  int count = 0;
  Vec2 center;
  float radius = 0;  // circles only
  Vec2 min, max;     // bounding box
  static ShapeSnapshot Of(const Collider2D& c);
};

// Whether two shapes overlap (separating axes over their polygons; exact for two circles).
bool Overlaps(const ShapeSnapshot& a, const ShapeSnapshot& b);
bool Overlaps(const Collider2D& a, const Collider2D& b);

}  // namespace engine
