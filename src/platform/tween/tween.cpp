#include "platform/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

void Tween::SetDelay(float seconds) {
  if (touched_ || begun_) return;
  delay_ = std::max(0.0, double(seconds));
  delayLeft_ = delay_;
}

void Tween::SetLoops(int count, LoopType type) {
  // Inside a sequence an endless child would hold the timeline forever.
  if (parent_ && count < 0) count = 1;
  loops_ = count < 0 ? -1 : std::max(1, count);
  loopType_ = type;
}

void Tween::Pause() {
  if (parent_) return;
  paused_ = true;
}

void Tween::Play() {
  if (parent_) return;
  paused_ = false;
}

void Tween::Run(const Action& action) {
  if (!action) return;
  // A copy, so a callback that replaces or frees its own slot keeps running safely.
  Action call = action;
  call();
}

float Tween::Progress(LoopPoint point) const {
  double cycle = CycleDuration();
  double t = cycle > 0 ? point.local / cycle : 1.0;
  if (!IsForwardPass(point.loop)) t = 1.0 - t;
  return EaseValue(ease_, float(t));
}

double Tween::PlayLength() const {
  if (loops_ < 0) return std::numeric_limits<double>::infinity();
  return CycleDuration() * loops_;
}

LoopPoint Tween::Locate(double position) const {
  double cycle = CycleDuration();
  if (cycle <= 0) return {};
  // Capped so an absurdly short endless loop cannot overflow the pass count.
  auto loop = std::int64_t(std::min(std::floor(position / cycle), 1e15));
  double local = std::clamp(position - double(loop) * cycle, 0.0, cycle);
  return {loop, local};
}

LoopPoint Tween::CompletionPoint(double* position) const {
  double cycle = CycleDuration();
  std::int64_t loop = loops_ - 1;
  if (loops_ < 0) {
    loop = Locate(position_).loop;
    if (!IsForwardPass(loop)) ++loop;
  }
  *position = cycle * double(loop + 1);
  return {loop, cycle};
}

bool Tween::EnsureStarted(bool fire) {
  if (!begun_) {
    begun_ = true;
    Begin();
  }
  if (!startFired_) {
    startFired_ = true;
    if (fire) Run(onStart_);
  }
  return !dead_;
}

void Tween::Advance(double dt) {
  if (dead_ || paused_ || parent_) return;
  auto self = shared_from_this();
  touched_ = true;
  // A broken frame time (negative, NaN, infinite) moves nothing.
  double t = std::isfinite(dt) && dt > 0 ? dt : 0.0;
  if (delayLeft_ > 0) {
    delayLeft_ -= t;
    if (delayLeft_ > kTweenTimeEpsilon) return;
    // Time left over from the frame that ends the delay already counts as play.
    t = std::max(0.0, -delayLeft_);
    delayLeft_ = 0;
  }
  Step(position_ + t, true);
}

void Tween::Step(double position, bool fire) {
  if (dead_) return;
  auto self = shared_from_this();
  if (!EnsureStarted(fire)) return;
  double length = PlayLength();
  if (position >= length - kTweenTimeEpsilon) {
    double end = 0;
    LoopPoint point = CompletionPoint(&end);
    Finish(point, end, fire);
    return;
  }
  position_ = std::max(0.0, position);
  Render(Locate(position_), fire);
  if (dead_ || !fire) return;
  Run(onUpdate_);
}

void Tween::Finish(LoopPoint end, double position, bool fire) {
  finishing_ = true;
  position_ = position;
  Render(end, fire);
  if (!dead_ && fire) Run(onUpdate_);
  if (!dead_ && !completed_) {
    completed_ = true;
    if (fire) Run(onComplete_);
  }
  finishing_ = false;
  if (dead_) return;
  // A nested tween stays alive: its sequence may play it again on the next loop.
  if (!parent_ || dieAfterFinish_) Die();
}

void Tween::Kill(bool complete) {
  if (dead_) return;
  // Completing while already landing on the end (say from OnUpdate of the last frame) would
  // land again and again; the landing under way completes it instead.
  if (complete && finishing_) {
    dieAfterFinish_ = true;
    return;
  }
  auto self = shared_from_this();
  if (complete && !completed_) {
    if (!EnsureStarted(true)) return;
    double end = 0;
    LoopPoint point = CompletionPoint(&end);
    Finish(point, end, true);
    if (dead_) return;
  }
  Die();
}

void Tween::KillTargeted(const void* target, bool complete) {
  if (target_ == target) Kill(complete);
}

void Tween::Replay() {
  completed_ = false;
  startFired_ = false;
  position_ = 0;
}

void Tween::Die() {
  if (dead_) return;
  dead_ = true;
  OnDie();
  Run(onKill_);
}

}  // namespace engine
