#pragma once
// Sits on a UI canvas and picks its reference resolution from the screen: a screen smaller
// than the target in its narrow side is scaled to the target width, a larger one is laid out
// pixel for pixel.
#include "platform/base/math.h"
#include "platform/scene/component.h"

class CanvasConfig : public engine::Component {
 public:
  enum class ScreenType : std::int32_t { Vertical = 0, Horizontal = 1 };

  ScreenType type = ScreenType::Vertical;
  engine::Vec2 targetScreen{1080, 1920};

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;

  engine::Vec2 ReferenceResolution() const { return _referenceResolution; }
  static engine::Vec2 ReferenceFor(ScreenType type, engine::Vec2 target, engine::Vec2 screen);

 private:
  engine::Vec2 _screenSize;
  engine::Vec2 _referenceResolution{1080, 1920};
};
