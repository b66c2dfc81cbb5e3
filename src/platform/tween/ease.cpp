#include "platform/tween/ease.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kHalfPi = 1.57079632679489661923f;
constexpr float kPi = 3.14159265358979323846f;
// How far OutBack swings past the end before settling (about 10 %).
constexpr float kBackOvershoot = 1.70158f;
// OutFlash: the half-turns of its flicker over the tween, and the part of the gap that stays
// still while the rest flickers.
constexpr float kFlashFlicks = 3;
constexpr float kFlashRest = 0.4f;
}  // namespace

float EaseValue(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kHalfPi);
    case Ease::OutSine: return std::sin(t * kHalfPi);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutQuad: {
      if (t < 0.5f) return 2 * t * t;
      float u = -2 * t + 2;
      return 1 - u * u / 2;
    }
    case Ease::OutBack: {
      float u = t - 1;
      return 1 + (kBackOvershoot + 1) * u * u * u + kBackOvershoot * u * u;
    }
    case Ease::OutFlash: {
      // Starts as fast as OutQuad; the cosine makes the flicks, the square shrinks them to rest.
      float u = 1 - t;
      return 1 - u * u * (kFlashRest + (1 - kFlashRest) * std::cos(kFlashFlicks * kPi * t));
    }
  }
  return t;
}

}  // namespace engine
