#pragma once
// A picture placed in the world (outside any canvas), `size` world units across.
#include <string>

#include "platform/scene/ui/graphic.h"

namespace engine {

class SpriteRenderer : public Component {
 public:
  std::string sprite;
  Color color = Color::White();
  Vec2 size{1, 1};
  bool flipX = false;

  void Fields(FieldVisitor& v) override {
    v.Field("sprite", sprite);
    v.Field("color", color);
    v.Field("size", size);
    v.Field("flipX", flipX);
  }
};

}  // namespace engine
