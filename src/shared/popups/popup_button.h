#pragma once
// A button of a popup's template: which operation of the popup above it its press calls. It
// sits beside a ButtonScaleAnimation, which answers the press at once with a squash and a click.
#include <cstdint>

#include "framework/event.h"
#include "platform/scene/component.h"

class PopupButton : public engine::Component {
 public:
  enum class Action : std::int32_t { Close = 0, GoToBank = 1, WatchAds = 2 };

  Action action = Action::Close;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;

  void Press() const;

 private:
  Event<>::Subscription _click;
};
