#pragma once
// A scale pulse of its object, while enabled: it swells and shrinks about its rest scale (the
// x-ray's lens while it scans). Rewound, it stands at the start of its beat.
#include "platform/scene/component.h"

namespace Hospital {

class Pulse : public engine::Component {
 public:
  float period = 0.5f;   // seconds a beat
  float amount = 0.08f;  // the share the scale grows at the top of a beat

  void Fields(engine::FieldVisitor& v) override;
  void Update() override;

  // Back to the start of the beat, at its rest scale of 1.
  void Rewind();
  float Time() const { return _time; }

 private:
  float _time = 0;
};

}  // namespace Hospital
