#pragma once
// Clips what is below its object to the object's rectangle: a scroll view's items are drawn,
// and take presses, only where the view shows them. The rectangle is taken upright (a turned
// mask clips to its upright bounds). Masks inside masks clip to all of them.
#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/transform.h"

namespace engine {

class RectMask2D : public Component {
 public:
  void Fields(FieldVisitor&) override {}

  // The upright bounds of the object's rectangle through `toLayout` (the object's own space to
  // layout pixels).
  Rect Bounds(const Affine2& toLayout) const;

  // Whether the masks above `object` (not on it) leave the world point outside them.
  static bool Clips(const Object& object, Vec2 world);
  // The layout rectangle the masks above `object` clip it to; false when none does. `camera`
  // takes world units to layout pixels.
  static bool ClipRect(const Object& object, const Affine2& camera, Rect& out);
};

}  // namespace engine
