#pragma once
// A bench for the reward effects: its buttons pay coins or gems out with the flying icons and
// show a floating "+N", so the look and the counting can be checked on their own. Used by the
// EffectsShowcase scene.
#include "framework/widgets/button_scale_animation.h"
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/ref.h"

namespace app {

class EffectsShowcase : public engine::Component {
 public:
  engine::Ref<ButtonScaleAnimation> coinButton;
  engine::Ref<ButtonScaleAnimation> gemButton;
  int coins = 50;
  int gems = 5;
  int icons = 5;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;

 private:
  Event<>::Subscription _coin;
  Event<>::Subscription _gem;
};

}  // namespace app
