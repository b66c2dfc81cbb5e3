#pragma once
// Base of the drawable UI elements: a colour and whether the element takes pointer input.
#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"

namespace engine {

class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  void Fields(FieldVisitor& v) override {
    v.Field("color", color);
    v.Field("raycastTarget", raycastTarget);
  }
  // Whether a world point falls inside the element's rectangle.
  virtual bool HitTest(Vec2 world) const {
    Rect r = transform().LocalRect();
    return r.Contains(transform().InverseTransformPoint(world));
  }
  // The world bounds of where HitTest answers true, when that is not the whole rectangle.
  virtual bool HitBounds(Vec2& /*lo*/, Vec2& /*hi*/) const { return false; }
  // Colour alpha times the alpha of every canvas group above the element.
  float EffectiveAlpha() const;
};

}  // namespace engine
