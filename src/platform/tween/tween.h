#pragma once
// One animation on the tween clock. A tween lives either in a TweenManager (top level) or
// inside a Sequence (nested); game code reaches it only through handles, which never keep it
// alive, so a finished tween is freed and every later call on its handle does nothing.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/tween/ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

// Which pass of its loops a tween is in, and how many seconds into that pass.
struct LoopPoint {
  std::int64_t loop = 0;
  double local = 0;
};

// Time sums are kept in double and compared with this slack, so ten steps of 0.1 s finish a
// 1 s tween on the tenth step despite float rounding.
constexpr double kTweenTimeEpsilon = 1e-6;

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  using Action = std::function<void()>;

  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  void SetEase(Ease ease) { ease_ = ease; }
  // Only before the tween has started; negative delays count as none.
  void SetDelay(float seconds);
  // count plays in all; a negative count loops forever, 0 plays once.
  void SetLoops(int count, LoopType type);
  void SetIgnoreTimeScale(bool on) { ignoreTimeScale_ = on; }
  void SetTarget(const void* target) { target_ = target; }
  void SetOnStart(Action a) { onStart_ = std::move(a); }
  void SetOnUpdate(Action a) { onUpdate_ = std::move(a); }
  void SetOnComplete(Action a) { onComplete_ = std::move(a); }
  void SetOnKill(Action a) { onKill_ = std::move(a); }

  // Ends the tween. With complete it first jumps to its end values and runs OnComplete.
  void Kill(bool complete);
  // A nested tween follows its sequence's clock, so pausing it alone is ignored.
  void Pause();
  void Play();

  bool IsActive() const { return !dead_; }
  bool IsPlaying() const { return !dead_ && !paused_; }
  bool IsNested() const { return parent_ != nullptr; }
  bool IgnoresTimeScale() const { return ignoreTimeScale_; }
  const void* Target() const { return target_; }
  // Seconds played after the delay, over all loops.
  float Elapsed() const { return float(position_); }
  // Seconds of one pass (one loop).
  float Duration() const { return float(CycleDuration()); }

  // One frame of the top-level clock, from the manager.
  void Advance(double dt);
  // Kills this tween (or, for a sequence, the nested tweens) aimed at target.
  virtual void KillTargeted(const void* target, bool complete);

 protected:
  Tween() = default;

  // Reads start values; runs once, when the tween first plays after its delay.
  virtual void Begin() {}
  // Shows the tween at point. fire is false for silent seeks (a yoyo sequence going back).
  virtual void Render(LoopPoint point, bool fire) = 0;
  virtual double CycleDuration() const = 0;
  // Forgets per-pass progress so a looping sequence can play this tween again.
  virtual void Replay();
  // Runs as the tween dies, before OnKill.
  virtual void OnDie() {}

  // Eased progress 0..1 of point, reversed on the way back of a yoyo.
  float Progress(LoopPoint point) const;
  bool IsForwardPass(std::int64_t loop) const { return loopType_ == LoopType::Restart || loop % 2 == 0; }
  bool Dead() const { return dead_; }
  static void Run(const Action& action);

 private:
  friend class Sequence;
  friend class TweenManager;

  void Step(double position, bool fire);
  void Finish(LoopPoint end, double position, bool fire);
  bool EnsureStarted(bool fire);
  void Die();
  LoopPoint Locate(double position) const;
  // Play length after the delay; infinite when looping forever.
  double PlayLength() const;
  // Where Kill(true) lands: the end of the run, or for endless loops the end of a forward pass.
  LoopPoint CompletionPoint(double* position) const;

  Ease ease_ = kDefaultEase;
  double delay_ = 0;
  double delayLeft_ = 0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  bool ignoreTimeScale_ = false;
  const void* target_ = nullptr;
  Action onStart_, onUpdate_, onComplete_, onKill_;
  Tween* parent_ = nullptr;  // the owning sequence, which outlives its children
  bool touched_ = false;     // the manager has advanced it at least once
  bool begun_ = false;       // start values read
  bool startFired_ = false;  // OnStart run in this pass
  bool completed_ = false;
  bool dead_ = false;
  bool paused_ = false;
  bool finishing_ = false;       // inside Finish
  bool dieAfterFinish_ = false;  // Kill(true) arrived during Finish
  double position_ = 0;
};

}  // namespace engine
