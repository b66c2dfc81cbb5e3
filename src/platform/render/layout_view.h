#pragma once
// Where the portrait layout sits in a window: scaled to fit, centred, with bars on the two
// spare sides. Layout pixels have the origin at the lower left and y up; window pixels have
// it at the upper left and y down.
#include "platform/base/math.h"
#include "platform/scene/transform.h"

namespace engine {

struct LayoutView {
  Vec2 layoutSize{1080, 1920};
  Vec2 outputSize{540, 960};
  float scale = 0.5f;   // window pixels per layout pixel
  Vec2 offset{0, 0};    // window pixels from the upper-left corner to the layout's upper-left corner

  // The view that fits `layout` inside an output of `output` pixels.
  static LayoutView Fit(Vec2 output, Vec2 layout = {1080, 1920});

  Vec2 LayoutToWindow(Vec2 layout) const;
  Vec2 WindowToLayout(Vec2 window) const;
  // Layout pixels to window pixels, as a matrix to compose with an element's transform.
  Affine2 Matrix() const;
  // The layout's area in window pixels (x, y = its upper-left corner here).
  Rect Viewport() const;
};

// A pointer position in window points to layout pixels. Window points and output pixels differ
// on high-density displays, where the renderer has more pixels than the window has points.
Vec2 WindowPointToLayout(Vec2 point, Vec2 windowSize, Vec2 outputSize, Vec2 layoutSize = {1080, 1920});

}  // namespace engine
