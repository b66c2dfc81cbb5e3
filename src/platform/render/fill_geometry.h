#pragma once
// The visible part of a filled image, in the image's unit square: (0,0) is its lower-left
// corner and (1,1) its upper-right, so the same numbers serve as positions and texture
// coordinates.
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/transform.h"
#include "platform/scene/ui/image.h"

namespace engine {

// Horizontal and vertical fills: the visible sub-rectangle (empty when amount is 0).
Rect LinearFillRect(Image::FillMethod method, int origin, float amount);

// Radial fill: a triangle fan, the centre first, then points on the square's edge from the
// start direction round by amount x 360 degrees. Empty when nothing shows.
std::vector<Vec2> RadialFillFan(int origin, float amount, bool clockwise);

// Area of a closed polygon (any winding), used to check fills.
float PolygonArea(const std::vector<Vec2>& points);

}  // namespace engine
