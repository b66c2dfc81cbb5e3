/*
 * Scales the object along a cosine of the time since the last Rewind.
 */
#include "hospital/pulse.h"

#include <cmath>

#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace Hospital {

void Pulse::Fields(engine::FieldVisitor& v) {
  v.Field("period", period);
  v.Field("amount", amount);
}

void Pulse::Update() {
  _time += gameObject().world().FrameDelta();
  // With the default fields, 0.75 s gives beat 0.5 and scale 1.08. A period of 0 holds the rest
  // scale.
  float beat = period > 0 ? std::fmod(_time, period) / period : 0;
  // 1 - cos: from rest up and back within one beat.
  float s = 1 + amount * 0.5f * (1 - std::cos(beat * 6.2831853f));
  transform().SetLocalScale({s, s, 1});
}

void Pulse::Rewind() {
  _time = 0;
  transform().SetLocalScale({1, 1, 1});
}

}  // namespace Hospital
