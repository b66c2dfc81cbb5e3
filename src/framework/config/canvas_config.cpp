/*
 * Computes the canvas's reference resolution once, in Awake, from the camera's screen size and the
 * target.
 */
#include "framework/config/canvas_config.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/scene/fields.h"

void CanvasConfig::Fields(engine::FieldVisitor& v) {
  v.Field("screenType", type, {"Vertical", "Horizontal"});  // "type" names the component itself
  v.Field("targetScreen", targetScreen);
}

engine::Vec2 CanvasConfig::ReferenceFor(ScreenType type, engine::Vec2 target, engine::Vec2 screen) {
  float w = screen.x, h = screen.y;
  if (w <= 0 || h <= 0) return target;
  float shortSide = std::min(target.x, target.y), longSide = std::max(target.x, target.y);
  // For a 1080 x 1920 target, a 720 x 1440 screen gives 1080 x 2160, which keeps the screen's own
  // proportions.
  if (type == ScreenType::Vertical) return w < shortSide ? engine::Vec2{shortSide, shortSide * h / w} : screen;
  // Height decides here, but width is scaled: 1280 x 720 gives 1920 x 1080.
  return h < shortSide ? engine::Vec2{longSide, longSide * h / w} : screen;
}

void CanvasConfig::Awake() {
  _screenSize = engine::Engine::Current().camera().screenSize;
  _referenceResolution = ReferenceFor(type, targetScreen, _screenSize);
}
