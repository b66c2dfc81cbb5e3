#pragma once
// A tween of one value reached through a getter and a setter, so it can drive any property
// (a position, an alpha, a fill amount, a private number) without knowing what owns it.
#include <cmath>
#include <concepts>
#include <functional>
#include <utility>

#include "platform/base/math.h"
#include "platform/tween/tween.h"

namespace engine {

// Durations come from editor data; a negative, NaN or infinite one plays as 0.
inline double SafeDuration(float seconds) { return std::isfinite(seconds) && seconds > 0 ? seconds : 0.0; }

template <class T>
concept Tweenable = std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Vec3> ||
                    std::same_as<T, Color>;

template <Tweenable T>
class ValueTween final : public Tween {
 public:
  ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(end),
        duration_(SafeDuration(duration)) {}

 protected:
  // The start is read when play begins, not at creation, so a delayed tween picks up
  // whatever earlier tweens left behind.
  void Begin() override { start_ = getter_ ? getter_() : end_; }

  void Render(LoopPoint point, bool) override {
    if (!setter_) return;
    float e = Progress(point);
    // The ends are set exactly; a lerp at 1 can miss the end value by a rounding step.
    if (e == 0) return setter_(start_);
    if (e == 1) return setter_(end_);
    setter_(Lerp(start_, end_, e));
  }

  double CycleDuration() const override { return duration_; }

 private:
  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T start_{};
  T end_;
  double duration_;
};

// Plays for its duration without touching anything: delayed calls are built on it.
class TimerTween final : public Tween {
 public:
  explicit TimerTween(float duration) : duration_(SafeDuration(duration)) {}

 protected:
  void Render(LoopPoint, bool) override {}
  double CycleDuration() const override { return duration_; }

 private:
  double duration_;
};

}  // namespace engine
