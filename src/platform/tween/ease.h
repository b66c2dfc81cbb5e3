#pragma once
// Easing curves: map a linear progress 0..1 to the shaped progress a tween applies.
namespace engine {

enum class Ease { Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, OutBack, OutFlash };

// Tweens that are given no ease use this one.
constexpr Ease kDefaultEase = Ease::OutQuad;

// Exactly 0 at t <= 0 and exactly 1 at t >= 1, so a finished tween lands on its end value.
// OutBack overshoots past 1 in between; OutFlash rushes to 1, flicks about 9 % past it, falls
// back about 14 % short and settles.
float EaseValue(Ease ease, float t);

}  // namespace engine
