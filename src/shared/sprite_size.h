#pragma once
// Sizes a UI picture to the size its SVG file gives, as a sprite shown at its own size.
#include <optional>
#include <string>

#include "platform/base/math.h"

namespace engine {
class Image;
}

// The picture's own size in layout pixels; nullopt when the file is missing or has no size.
std::optional<engine::Vec2> SpriteSize(const std::string& sprite);
// Shows `sprite` on `image` at its own size times `scale`; a picture whose size cannot be read
// is shown at the image's present size, with a warning.
void ShowSprite(engine::Image& image, const std::string& sprite, float scale = 1);
