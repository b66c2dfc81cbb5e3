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

  void Load(const FieldReader& f) override {
    f.Read("sprite", sprite);
    f.Read("color", color);
    f.Read("size", size);
    f.Read("flipX", flipX);
  }
};

}  // namespace engine
