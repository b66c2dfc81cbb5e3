/*
 * Each class adds its dimensions to the base's fields, asks for the tall-screen fit in Start, and
 * supplies the containment test and the shrink step that the base code calls.
 */
#pragma once
// The two hit shapes: a box turned with its object, and a circle that ignores rotation.
#include "framework/collision/collider_graphic.h"

class BoxColliderGraphic : public ColliderGraphic {
 public:
  // Full width and height before scaling, not half extents.
  engine::Vec2 size{1, 1};
  engine::Vec2 offset{0, 0};

  void Fields(engine::FieldVisitor& v) override {
    ColliderGraphic::Fields(v);
    v.Field("size", size);
    v.Field("offset", offset);
  }
  void Start() override { FitTallScreen(); }
  bool Result(engine::Vec2 point) const override;

 protected:
  void ShrinkBy(float ratio) override;
};

class CircleColliderGraphic : public ColliderGraphic {
 public:
  float radius = 0.5f;
  // Scaled with the object but not turned with it.
  engine::Vec2 offset{0, 0};

  void Fields(engine::FieldVisitor& v) override {
    ColliderGraphic::Fields(v);
    v.Field("radius", radius);
    v.Field("offset", offset);
  }
  void Start() override { FitTallScreen(); }
  bool Result(engine::Vec2 point) const override;

 protected:
  void ShrinkBy(float ratio) override;
};
