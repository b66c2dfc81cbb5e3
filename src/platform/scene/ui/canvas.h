#pragma once
// The root of a UI tree: a 1080 x 1920 rectangle in layout pixels, scaled so that 100 pixels
// make one world unit and centred on the camera. Canvases draw in sortingOrder, then tree order.
#include "platform/scene/component.h"
#include "platform/scene/fields.h"

namespace engine {

constexpr float kLayoutWidth = 1080;
constexpr float kLayoutHeight = 1920;
constexpr float kPixelsPerUnit = 100;

class Canvas : public Component {
 public:
  int sortingOrder = 0;

  void Fields(FieldVisitor& v) override { v.Field("sortingOrder", sortingOrder); }
  void Awake() override {
    // A nested canvas only changes the draw order; the top one defines the layout space.
    if (gameObject().parent()) return;
    Transform& t = transform();
    RectData& r = t.mutableRect();
    r.sizeDelta = {kLayoutWidth, kLayoutHeight};
    r.anchoredPosition = {0, 0};
    t.SetLocalScale({1 / kPixelsPerUnit, 1 / kPixelsPerUnit, 1});
  }
};

}  // namespace engine
