#include "framework/widgets/long_press.h"

#include "platform/engine/time.h"
#include "platform/scene/fields.h"

void LongPress::Fields(engine::FieldVisitor& v) { v.Field("seconds", seconds); }

void LongPress::OnPointerDown(const engine::PointerEventData&) {
  _held = true;
  _fired = false;
  _since = engine::Time::unscaledTime();
}

void LongPress::Update() {
  if (!_held || engine::Time::unscaledTime() - _since < seconds) return;
  _held = false;
  _fired = true;
  _onLongPress.Raise();
}

bool LongPress::TakeFired() {
  const bool fired = _fired;
  _fired = false;
  return fired;
}
