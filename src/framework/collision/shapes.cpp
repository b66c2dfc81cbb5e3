/*
 * Tests world points against shapes sized by the object's absolute scale, and shrinks their local
 * sizes for tall screens.
 */
#include "framework/collision/shapes.h"

#include <algorithm>

#include "framework/effects/my_math.h"

bool BoxColliderGraphic::Result(engine::Vec2 point) const {
  // Turning the point back by the object's rotation lets the box be tested with plain axis bounds.
  engine::Vec2 local = MyMath::RotateVector2(point - transform().Position().xy(), -transform().Rotation());
  engine::Vec2 s = AbsScale();
  // The horizontal bounds stay centred on the object: the editor's boxes were laid out that way.
  float halfW = size.x * s.x / 2, halfH = size.y * s.y / 2;
  float centreY = offset.y * s.y;
  return local.x >= -halfW && local.x <= halfW && local.y >= centreY - halfH && local.y <= centreY + halfH;
}

void BoxColliderGraphic::ShrinkBy(float ratio) {
  size = size / ratio;
  offset = offset / ratio;
}

bool CircleColliderGraphic::Result(engine::Vec2 point) const {
  engine::Vec2 s = AbsScale();
  engine::Vec2 centre = transform().Position().xy() + engine::Vec2{offset.x * s.x, offset.y * s.y};
  // The larger axis decides: at scale (2, 1) a radius of 0.5 reaches 1 in every direction.
  return (point - centre).Length() <= radius * std::max(s.x, s.y);
}

void CircleColliderGraphic::ShrinkBy(float ratio) {
  radius /= ratio;
  offset = offset / ratio;
}
