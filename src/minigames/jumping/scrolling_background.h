#pragma once
// The wall behind the tower, drawn as a few copies of one tile stacked up the screen: an offset
// of 0..1 slides them down by that share of a tile, wrapping, so the wall scrolls without end
// as a repeating texture would.
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/ref.h"

namespace engine {
class Object;
}

namespace Jumping {

class ScrollingBackground : public engine::Component {
 public:
  // Editor fields: the tiles, bottom first, each anchored by its lower edge.
  std::vector<engine::Ref<engine::Object>> tiles;
  float tileHeight = 889;

  void Fields(engine::FieldVisitor& v) override;

  // Only y scrolls; x is kept for the texture's shape.
  void SetOffset(engine::Vec2 offset);
  engine::Vec2 Offset() const { return _offset; }

 private:
  engine::Vec2 _offset{};
};

}  // namespace Jumping
