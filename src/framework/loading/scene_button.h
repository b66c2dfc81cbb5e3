#pragma once
// A button that takes the player to another scene under the loading screen, as every change of
// scene goes. It sits beside a ButtonScaleAnimation, which answers the press with a squash and a
// click; a press while a load runs is ignored.
#include <string>

#include "framework/event.h"
#include "platform/scene/component.h"

class SceneButton : public engine::Component {
 public:
  std::string scene = "Home";  // one of the loading manager's sceneNames

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;

  void Press() const;

 private:
  Event<>::Subscription _click;
};
