#pragma once
// A small particle effect of the dentist's room: copies of a hidden model picture leave the
// object's point, fly out with a spread, spin, grow or shrink and fade over their life, and are
// used again (a copy at rest stays in the tree, clear, so the effect never reshapes the tree
// frame by frame). While playing it emits at `rate` a second; a burst sends `burst` at once. Stopped,
// the ones in flight finish. Copies live under `space` when set (they stay where they left, as
// foam on the teeth), else under the emitter (they move with it, as a drill's dust).
#include <string>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/ui/image.h"

namespace Hospital {

class Sprinkle : public engine::Component {
 public:
  // Editor fields; speeds in layout pixels a second, angles in degrees (0 is up).
  engine::Ref<engine::Image> model;  // a hidden child picture
  std::vector<std::string> sprites;  // one picked at random for each copy; empty keeps the model's
  engine::Ref<engine::Object> space;
  float rate = 20;
  int burst = 0;           // copies a Burst sends
  float speedMin = 100;
  float speedMax = 300;
  float spread = 180;      // half the cone, either side of `direction`
  float direction = 0;
  float gravity = 0;
  float spin = 0;          // degrees a second, either way at random up to this
  float sizeFrom = 1;      // scale at birth and at the end of life
  float sizeTo = 1;
  float lifetime = 0.6f;
  float fadeFrom = 0.5f;   // part of the life after which a copy fades out
  float jitter = 0;        // layout pixels around the point a copy may start
  bool burstOnEnable = false;  // a burst each time its object is shown

  void Fields(engine::FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void Play();
  void Stop();
  void Burst();
  // Hides every copy at once.
  void Clear();
  bool IsPlaying() const { return _playing; }
  int Live() const;

 private:
  struct Bit {
    engine::Ref<engine::Image> image;
    engine::Vec2 velocity;
    float turn = 0;
    float age = 0;
    bool live = false;
  };
  void Emit();
  void Move(Bit& b, float dt) const;
  Bit* Free();
  engine::Object& Space() const;

  std::vector<Bit> _bits;
  float _due = 0;
  bool _playing = false;
};

}  // namespace Hospital
