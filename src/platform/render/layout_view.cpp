/*
 * Fits the layout into the output with one uniform scale and converts points both ways. Fit works
 * out scale and offset, and the other methods only read them, so the matrix, the viewport and the
 * point conversions agree with each other.
 */
#include "platform/render/layout_view.h"

#include <algorithm>

namespace engine {

LayoutView LayoutView::Fit(Vec2 output, Vec2 layout) {
  LayoutView v;
  v.layoutSize = layout;
  v.outputSize = output;
  if (layout.x <= 0 || layout.y <= 0 || output.x <= 0 || output.y <= 0) {
    v.scale = 0;
    return v;
  }
  // The smaller ratio keeps both sides inside. For a 1000x960 output and a 1080x1920 layout it is
  // 0.5, leaving 460 spare pixels across, so offset is (230, 0).
  v.scale = std::min(output.x / layout.x, output.y / layout.y);
  v.offset = {(output.x - layout.x * v.scale) * 0.5f, (output.y - layout.y * v.scale) * 0.5f};
  return v;
}

Vec2 LayoutView::LayoutToWindow(Vec2 p) const {
  return {offset.x + p.x * scale, offset.y + (layoutSize.y - p.y) * scale};
}

Vec2 LayoutView::WindowToLayout(Vec2 p) const {
  // A collapsed window maps everything to the origin rather than dividing by zero.
  if (scale <= 0) return {0, 0};
  return {(p.x - offset.x) / scale, layoutSize.y - (p.y - offset.y) / scale};
}

Affine2 LayoutView::Matrix() const {
  // The same mapping as LayoutToWindow, with the y flip in -scale.
  return {scale, 0, 0, -scale, offset.x, offset.y + layoutSize.y * scale};
}

Rect LayoutView::Viewport() const {
  return {offset.x, offset.y, layoutSize.x * scale, layoutSize.y * scale};
}

Vec2 WindowPointToLayout(Vec2 point, Vec2 windowSize, Vec2 outputSize, Vec2 layoutSize) {
  Vec2 ratio{windowSize.x > 0 ? outputSize.x / windowSize.x : 1, windowSize.y > 0 ? outputSize.y / windowSize.y : 1};
  return LayoutView::Fit(outputSize, layoutSize).WindowToLayout({point.x * ratio.x, point.y * ratio.y});
}

}  // namespace engine
