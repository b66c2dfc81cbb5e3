#pragma once
// The orthographic camera: centred, 19.2 world units tall, so one world unit is 100 layout
// pixels and the layout spans x -5.4..5.4 and y -9.6..9.6.
#include "platform/base/math.h"

namespace engine {

struct Camera {
  Vec2 center{0, 0};
  float pixelsPerUnit = 100;
  Vec2 screenSize{1080, 1920};

  Vec3 ScreenToWorldPoint(Vec2 screen) const {
    return {center.x + (screen.x - screenSize.x * 0.5f) / pixelsPerUnit,
            center.y + (screen.y - screenSize.y * 0.5f) / pixelsPerUnit, 0};
  }
  Vec2 WorldToScreenPoint(Vec3 world) const {
    return {(world.x - center.x) * pixelsPerUnit + screenSize.x * 0.5f,
            (world.y - center.y) * pixelsPerUnit + screenSize.y * 0.5f};
  }
};

}  // namespace engine
