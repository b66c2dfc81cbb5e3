#include "minigames/jumping/scrolling_background.h"

#include <cmath>

#include "platform/scene/object.h"

namespace Jumping {

void ScrollingBackground::Fields(engine::FieldVisitor& v) {
  v.Field("tiles", tiles);
  v.Field("tileHeight", tileHeight);
}

void ScrollingBackground::SetOffset(engine::Vec2 offset) {
  _offset = offset;
  const float slide = (offset.y - std::floor(offset.y)) * tileHeight;
  for (std::size_t i = 0; i < tiles.size(); ++i)
    if (engine::Object* tile = tiles[i].Get()) {
      engine::Vec2 at = tile->transform().AnchoredPosition();
      // Whole pixels: a tile edge between two pixels would show a seam.
      tile->transform().SetAnchoredPosition({at.x, std::round(float(i) * tileHeight - slide)});
    }
}

}  // namespace Jumping
