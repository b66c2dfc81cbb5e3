/*
 * Samples keyframe lists at a moment: a binary search finds the key in effect, that key's curve
 * eases the fraction towards the next key, and the two values are blended by it.
 */
#include "platform/skeleton/animation_data.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979323846f;

// Position and fraction between key i and key i + 1 at `time`; fraction 0 means "hold key i".
template <class Key>
bool Segment(const std::vector<Key>& keys, float time, int& i, float& t) {
  i = KeyIndexAt(keys, time);
  if (i < 0) return false;
  t = 0;
  // The last key has no successor, so its value holds from then on.
  if (i + 1 >= int(keys.size())) return true;
  float span = keys[i + 1].time - keys[i].time;
  if (span <= 0) return true;
  // Keys at 1 s and 3 s sampled at 1.5 s give 0.25, which EaseIn bends to about 0.076.
  t = ApplyCurve(keys[i].curve, Clamp01((time - keys[i].time) / span));
  return true;
}

}  // namespace

float ApplyCurve(Curve curve, float t) {
  switch (curve) {
    case Curve::Linear: return t;
    case Curve::Stepped: return 0;
    case Curve::EaseIn: return 1 - std::cos(t * kPi / 2);
    case Curve::EaseOut: return std::sin(t * kPi / 2);
    case Curve::EaseInOut: return (1 - std::cos(t * kPi)) / 2;
  }
  return t;
}

float SampleFloat(const std::vector<FloatKey>& keys, float time, float before) {
  int i;
  float t;
  if (!Segment(keys, time, i, t)) return before;
  // This also covers the last key, where i + 1 would be out of range.
  if (t == 0) return keys[i].value;
  return Lerp(keys[i].value, keys[i + 1].value, t);
}

Vec2 SampleVec2(const std::vector<Vec2Key>& keys, float time, Vec2 before) {
  int i;
  float t;
  if (!Segment(keys, time, i, t)) return before;
  if (t == 0) return keys[i].value;
  return Lerp(keys[i].value, keys[i + 1].value, t);
}

Color SampleColor(const std::vector<ColorKey>& keys, float time, Color before) {
  int i;
  float t;
  if (!Segment(keys, time, i, t)) return before;
  if (t == 0) return keys[i].value;
  return Lerp(keys[i].value, keys[i + 1].value, t);
}

}  // namespace engine
