#pragma once
// The whole screen behind the buttons and panels: a press here is a tap of the game, at its
// world x. The panels over it take presses themselves, so none comes through them.
#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/input/pointer_event.h"
#include "platform/scene/ref.h"

namespace Jumping {

class GameController;

class PlayArea : public engine::Component, public engine::IPointerDownHandler {
 public:
  engine::Ref<GameController> controller;

  void Fields(engine::FieldVisitor& v) override { v.Field("controller", controller); }
  void OnPointerDown(const engine::PointerEventData& e) override;
};

}  // namespace Jumping
