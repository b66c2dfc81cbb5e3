#pragma once
// A button of a panel's template: which operation of the panel above it its press calls. It
// sits beside a ButtonScaleAnimation, which answers the press at once with a squash and a click.
#include <cstdint>

#include "framework/event.h"
#include "platform/scene/component.h"

class PanelButton : public engine::Component {
 public:
  enum class Action : std::int32_t { Close = 0, FreeCoinWithAds = 1, FreeCoinWithGem = 2, Play = 3, PlaySpecial = 4 };

  Action action = Action::Close;
  int id = 0;  // Play and PlaySpecial: the game's index in its group

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;

  void Press() const;

 private:
  Event<>::Subscription _click;
};
