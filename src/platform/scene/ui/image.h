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

  void Fields(FieldVisitor& v) override {
    Graphic::Fields(v);
    v.Field("sprite", sprite);
    v.Field("imageType", type, {"Simple", "Filled"});
    v.Field("fillMethod", fillMethod, {"Horizontal", "Vertical", "Radial360"});
    v.Field("fillOrigin", fillOrigin);
    v.Field("fillAmount", fillAmount);
    v.Field("fillClockwise", fillClockwise);
    v.Field("preserveAspect", preserveAspect);
  }
};

}  // namespace engine
