#pragma once
// The home's heads-up display: its top and bottom bars slide up and down out of the way, its
// side columns sideways, so a zoom or a covering screen has the whole picture; and the hint
// that points at the town-map button until the player has found it.
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/tween/tween_handle.h"

namespace Home {

class Info : public engine::Component {
 public:
  static constexpr float kSlideTime = 0.3f;
  // A hidden element sits this many times its distance from the anchor, on the other side.
  static constexpr float kHideFactor = -2.5f;

  // Editor fields.
  std::vector<engine::Ref<engine::Object>> horizontals;  // slide vertically
  std::vector<engine::Ref<engine::Object>> verticals;    // slide sideways
  engine::Ref<engine::Object> changeRoomUI;
  engine::Ref<engine::Object> titleWorld;

  bool IsHide = false;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;

  // Toggles the display between shown and hidden.
  void Play();
  void SetChangeRoomUI(bool active);
  bool IsTitleWorld() const { return _isTitleWorld; }
  void SetIsTitleWorld(bool value);
  bool IsSliding() const { return _isTween; }

 private:
  struct Slide {
    engine::Ref<engine::Object> element;
    engine::Vec2 origin;
    engine::Vec2 hide;
    engine::TweenHandle tween;
  };

  std::vector<Slide> _slides;
  bool _isTitleWorld = false;
  bool _isTween = false;
  engine::TweenHandle _tweenEnd;
};

}  // namespace Home
