#pragma once
// A press held for `seconds` (real time) on the object raises OnLongPress once, while the finger
// is still down; the click that the release then makes can be told apart with TakeFired().
#include "framework/event.h"
#include "platform/scene/component.h"
#include "platform/scene/input/pointer_event.h"

class LongPress : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  float seconds = 1.0f;

  void Fields(engine::FieldVisitor& v) override;
  void Update() override;
  void OnDisable() override { _held = false; }
  void OnPointerDown(const engine::PointerEventData&) override;
  void OnPointerUp(const engine::PointerEventData&) override { _held = false; }

  Event<>& OnLongPress() { return _onLongPress; }
  // True once after a long press: the release's click belongs to it.
  bool TakeFired();

 private:
  Event<> _onLongPress;
  bool _held = false;
  bool _fired = false;
  double _since = 0;
};
