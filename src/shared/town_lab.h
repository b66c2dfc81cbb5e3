#pragma once
// The developer's screen for the town's panels and popups: a button for each, opened through
// the scene's panel and popup controllers as the game opens them, so every screen can be looked
// at and tried on its own. Used by the TownLab scene.
#include <vector>

#include "framework/event.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

class ButtonScaleAnimation;

class TownLab : public engine::Component {
 public:
  engine::Ref<ButtonScaleAnimation> foodShop;
  engine::Ref<ButtonScaleAnimation> fashionShop;
  engine::Ref<ButtonScaleAnimation> bank;
  engine::Ref<ButtonScaleAnimation> miniGames;
  engine::Ref<ButtonScaleAnimation> setting;
  engine::Ref<ButtonScaleAnimation> outOfCoin;
  engine::Ref<ButtonScaleAnimation> outOfGem;
  // The bank, then the out-of-coins notice over it, as it comes over a shop short of coins.
  engine::Ref<ButtonScaleAnimation> outOfCoinOverBank;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;

 private:
  std::vector<Event<>::Subscription> _clicks;
};
