#include "framework/widgets/long_press.h"

#include "platform/engine/engine.h"
#include "platform/engine/time.h"
#include "platform/scene/fields.h"

void LongPress::Fields(engine::FieldVisitor& v) { v.Field("seconds", seconds); }

void LongPress::Update() {
  const bool down = engine::Engine::Current().input().PressedObject() == &gameObject();
  if (!down) {
    // The release (and its click, dispatched before this) is over.
    _held = false;
    _fired = false;
    return;
  }
  if (!_held) {
    if (_fired) return;  // this press has had its long press
    _held = true;
    _since = engine::Time::unscaledTime();
    return;
  }
  if (engine::Time::unscaledTime() - _since < seconds) return;
  _held = false;
  _fired = true;
  _onLongPress.Raise();
}

bool LongPress::TakeFired() {
  const bool fired = _fired;
  _fired = false;
  return fired;
}
