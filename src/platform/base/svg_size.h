#pragma once
// The size an SVG file says it has, read from the root element's width, height and viewBox.
// The rasteriser keeps a picture's aspect, so knowing it lets a stretched image be rasterised
// large enough on both axes.
#include <optional>
#include <string_view>

#include "platform/base/math.h"

namespace engine {

// Whether the text has an <svg> root element (outside comments): anything else is not a
// picture and is not handed to the rasteriser.
bool HasSvgRoot(std::string_view svg);

// nullopt when the file has no usable size (no root element, or zero or negative sizes).
std::optional<Vec2> SvgIntrinsicSize(std::string_view svg);

}  // namespace engine
