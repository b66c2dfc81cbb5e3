#pragma once
// A press held for `seconds` (real time) on the object raises OnLongPress once, while the finger
// is still down; the click that the release then makes can be told apart with TakeFired(). It
// watches the press beside the object's own button rather than taking the press from it.
#include "framework/event.h"
#include "platform/scene/component.h"

class LongPress : public engine::Component {
 public:
  float seconds = 1.0f;

  void Fields(engine::FieldVisitor& v) override;
  void Update() override;
  void OnDisable() override { _held = false; }

  Event<>& OnLongPress() { return _onLongPress; }
  // True once after a long press: the release's click belongs to it.
  bool TakeFired();

 private:
  Event<> _onLongPress;
  bool _held = false;
  bool _fired = false;
  double _since = 0;
};
