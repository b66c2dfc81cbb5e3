#pragma once
// A picture from an SVG file in assets/, stretched over the element's rectangle, with an
// optional fill (horizontal, vertical or radial) as bars and timers use.
#include <string>

#include "platform/scene/ui/graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  std::string sprite;  // path under assets/, e.g. "art/ui/button_green.svg"; empty = plain colour
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;  // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 bottom, 1 right, 2 top, 3 left
  float fillAmount = 1;
  bool fillClockwise = true;
  bool preserveAspect = false;
  // Above 0, presses land only in an ellipse this fraction of the rectangle's size, centred in
  // it: a round picture leaves its corners to what shows behind them.
  float hitEllipse = 0;

  void Fields(FieldVisitor& v) override {
    Graphic::Fields(v);
    v.Field("sprite", sprite);
    v.Field("imageType", type, {"Simple", "Filled"});
    v.Field("fillMethod", fillMethod, {"Horizontal", "Vertical", "Radial360"});
    v.Field("fillOrigin", fillOrigin);
    v.Field("fillAmount", fillAmount);
    v.Field("fillClockwise", fillClockwise);
    v.Field("preserveAspect", preserveAspect);
    v.Field("hitEllipse", hitEllipse);
  }
  bool HitTest(Vec2 world) const override {
    if (hitEllipse <= 0) return Graphic::HitTest(world);
    Rect r = transform().LocalRect();
    if (r.width <= 0 || r.height <= 0) return false;
    Vec2 p = transform().InverseTransformPoint(world);
    Vec2 c = r.Center();
    float dx = (p.x - c.x) / (r.width * 0.5f * hitEllipse), dy = (p.y - c.y) / (r.height * 0.5f * hitEllipse);
    return dx * dx + dy * dy <= 1;
  }
};

}  // namespace engine
