#pragma once
// The living room: the television the Play button zooms into before the mini-game menu opens.
#include "framework/callback.h"
#include "framework/input_lock.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/tween/tween_handle.h"
#include <vector>

namespace Home {

class LivingRoom : public engine::Component {
 public:
  static constexpr float kZoomDelay = 0.2f;
  static constexpr float kZoomTime = 1;
  static constexpr float kZoomScale = 2;
  static constexpr float kFlashTime = 1;

  // Editor fields.
  engine::Ref<engine::Object> rect;        // the room's contents
  engine::Ref<engine::Object> television;  // at the screen's centre
  engine::Ref<engine::Object> bg;          // the shared background

  void Fields(engine::FieldVisitor& v) override;

  // Zooms into the television, flashes, puts the picture back and runs `complete`.
  void ViewToTelevision(Callback<> complete);

 private:
  void Zoom(Callback<> complete, InputLock::Shared zoom);
  void Restore();

  std::vector<engine::TweenHandle> _tweens;
};

}  // namespace Home
