#pragma once
// Owns the live tweens and moves them on with the frame. The engine calls Update once per
// frame; game code creates tweens through Current() without passing the manager around.
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/tween/sequence.h"
#include "platform/tween/tween_handle.h"
#include "platform/tween/value_tween.h"

namespace engine {

class TweenManager {
 public:
  TweenManager() = default;
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // A value tween; the value type follows endValue (float, Vec2, Vec3 or Color). Duration 0
  // completes on the first update.
  template <Tweenable T>
  TweenHandle To(std::type_identity_t<std::function<T()>> getter,
                 std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration) {
    return Add(std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), endValue, duration));
  }
  SequenceHandle CreateSequence();
  // Calls fn once after delay seconds; with ignoreTimeScale the wait runs in real time.
  TweenHandle DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale = false);

  // Tweens set to ignore the time scale advance by unscaledDt, the others by scaledDt.
  // Tweens created during an update first move on the next one.
  void Update(float scaledDt, float unscaledDt);
  void KillAll(bool complete = false);
  // Kills every tween aimed at target, also inside sequences, so none touches a dead object.
  void KillTarget(const void* target, bool complete = false);
  // Top-level tweens still alive, paused ones included.
  int ActiveCount() const;

  // The manager of the running engine (the one made current last); asserts when there is none.
  static TweenManager& Current();
  static bool HasCurrent();
  static void SetCurrent(TweenManager* manager);

 private:
  TweenHandle Add(std::shared_ptr<Tween> tween);
  void Compact();

  std::vector<std::shared_ptr<Tween>> tweens_;
  int busy_ = 0;  // depth of loops over tweens_; it is only shrunk at depth 0
};

}  // namespace engine
