#pragma once
// The showcase panel of the home scene, for recording footage: one button hides or shows the
// interface, eight others nudge a need up or down by ten. Its template
// (assets/prefabs/MarketingPanel.json) starts hidden; the home scene shows it only in showcase
// mode (RootManager::Marketing()), when its loading ends.
#include <vector>

#include "core/state_type.h"
#include "platform/scene/component.h"
#include "platform/scene/input/pointer_event.h"
#include "platform/scene/ref.h"

namespace engine {
class CanvasGroup;
}

class Marketing : public engine::Component {
 public:
  static constexpr float kStep = 10;

  // The parts of the interface that hide, and an object that hides with them.
  std::vector<engine::Ref<engine::CanvasGroup>> cvg;
  engine::Ref<engine::Object> info;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override { _isShow = true; }

  void ButtonMkt();
  void ButtonState1(bool isDown) { Nudge(StateType::Feeling, isDown); }
  void ButtonState2(bool isDown) { Nudge(StateType::Satiety, isDown); }
  void ButtonState3(bool isDown) { Nudge(StateType::Dirty, isDown); }
  void ButtonState4(bool isDown) { Nudge(StateType::Alertness, isDown); }

  bool IsShow() const { return _isShow; }

 private:
  void Nudge(StateType type, bool isDown);

  bool _isShow = true;
};

// A control of the panel: which of its buttons a tap on this object presses.
class MarketingButton : public engine::Component, public engine::IPointerClickHandler {
 public:
  enum class Action : std::int32_t { Mkt = 0, State1 = 1, State2 = 2, State3 = 3, State4 = 4 };

  engine::Ref<Marketing> panel;
  Action action = Action::Mkt;
  bool isDown = false;

  void Fields(engine::FieldVisitor& v) override;
  void OnPointerClick(const engine::PointerEventData&) override;
};
