#pragma once
// A line or block of text in the element's rectangle. With richText, <color=#rrggbb>...</color>
// and <b>...</b> change the look of a span.
#include <string>

#include "platform/scene/ui/graphic.h"

namespace engine {

class Text : public Graphic {
 public:
  enum class Align { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

  std::string text;
  float fontSize = 48;  // layout pixels
  Align alignment = Align::MiddleCenter;
  bool bold = false;
  bool richText = true;
  bool wrap = true;
  Color outlineColor{0, 0, 0, 0};  // alpha 0 = no outline
  float outlineWidth = 0;

  Text() { raycastTarget = false; }

  void Fields(FieldVisitor& v) override {
    Graphic::Fields(v);
    v.Field("text", text);
    v.Field("fontSize", fontSize);
    v.Field("alignment", alignment,
            {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight", "LowerLeft",
             "LowerCenter", "LowerRight"});
    v.Field("bold", bold);
    v.Field("richText", richText);
    v.Field("wrap", wrap);
    v.Field("outlineColor", outlineColor);
    v.Field("outlineWidth", outlineWidth);
  }
};

}  // namespace engine
