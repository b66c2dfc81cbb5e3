#pragma once
// Handles to tweens. A handle only watches its tween: once the tween has completed or been
// killed every call is a no-op and the queries answer "not active", so game code may keep
// handles in fields and use them without checking first. Setters chain:
//   mgr.To(get, set, 1.0f, 0.5f).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete(done);
#include <functional>
#include <memory>
#include <utility>

#include "platform/tween/sequence.h"
#include "platform/tween/tween.h"

namespace engine {

template <class Self>
class TweenControls {
 public:
  using Action = std::function<void()>;

  Self& SetEase(Ease ease) { return Apply([&](Tween& t) { t.SetEase(ease); }); }
  Self& SetDelay(float seconds) { return Apply([&](Tween& t) { t.SetDelay(seconds); }); }
  Self& SetLoops(int count, LoopType type = LoopType::Restart) {
    return Apply([&](Tween& t) { t.SetLoops(count, type); });
  }
  Self& SetUpdate(bool ignoreTimeScale) { return Apply([&](Tween& t) { t.SetIgnoreTimeScale(ignoreTimeScale); }); }
  Self& SetTarget(const void* target) { return Apply([&](Tween& t) { t.SetTarget(target); }); }
  Self& OnStart(Action a) { return Apply([&](Tween& t) { t.SetOnStart(std::move(a)); }); }
  Self& OnUpdate(Action a) { return Apply([&](Tween& t) { t.SetOnUpdate(std::move(a)); }); }
  Self& OnComplete(Action a) { return Apply([&](Tween& t) { t.SetOnComplete(std::move(a)); }); }
  // Runs when the tween ends for any reason, after OnComplete when it completed.
  Self& OnKill(Action a) { return Apply([&](Tween& t) { t.SetOnKill(std::move(a)); }); }

  void Kill(bool complete = false) const {
    if (auto t = Self::LockFrom(self())) t->Kill(complete);
  }
  void Complete() const { Kill(true); }
  void Pause() const {
    if (auto t = Self::LockFrom(self())) t->Pause();
  }
  void Play() const {
    if (auto t = Self::LockFrom(self())) t->Play();
  }
  bool IsActive() const {
    auto t = Self::LockFrom(self());
    return t && t->IsActive();
  }
  bool IsPlaying() const {
    auto t = Self::LockFrom(self());
    return t && t->IsPlaying();
  }
  float Elapsed() const {
    auto t = Self::LockFrom(self());
    return t ? t->Elapsed() : 0.0f;
  }
  float Duration() const {
    auto t = Self::LockFrom(self());
    return t ? t->Duration() : 0.0f;
  }

 private:
  const Self& self() const { return static_cast<const Self&>(*this); }
  template <class F>
  Self& Apply(F&& f) {
    if (auto t = Self::LockFrom(self())) f(*t);
    return static_cast<Self&>(*this);
  }
};

class TweenHandle : public TweenControls<TweenHandle> {
 public:
  TweenHandle() = default;
  explicit TweenHandle(const std::shared_ptr<Tween>& tween) : tween_(tween) {}
  // Forgets the tween without touching it.
  void Reset() { tween_.reset(); }

 private:
  friend class TweenControls<TweenHandle>;
  friend class SequenceHandle;
  static std::shared_ptr<Tween> LockFrom(const TweenHandle& h) { return h.tween_.lock(); }
  std::weak_ptr<Tween> tween_;
};

class SequenceHandle : public TweenControls<SequenceHandle> {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(const std::shared_ptr<Sequence>& sequence) : sequence_(sequence) {}

  // Adding only works before the sequence first plays; a rejected tween keeps running on its own.
  SequenceHandle& Append(const TweenHandle& tween) {
    if (auto s = sequence_.lock()) s->Append(tween.tween_.lock());
    return *this;
  }
  SequenceHandle& Join(const TweenHandle& tween) {
    if (auto s = sequence_.lock()) s->Join(tween.tween_.lock());
    return *this;
  }
  SequenceHandle& Insert(float atSeconds, const TweenHandle& tween) {
    if (auto s = sequence_.lock()) s->Insert(atSeconds, tween.tween_.lock());
    return *this;
  }
  SequenceHandle& AppendInterval(float seconds) {
    if (auto s = sequence_.lock()) s->AppendInterval(seconds);
    return *this;
  }
  SequenceHandle& AppendCallback(std::function<void()> callback) {
    if (auto s = sequence_.lock()) s->AppendCallback(std::move(callback));
    return *this;
  }

  // A sequence nests in another sequence or sits in a plain tween-handle field.
  operator TweenHandle() const { return TweenHandle(std::shared_ptr<Tween>(sequence_.lock())); }
  void Reset() { sequence_.reset(); }

 private:
  friend class TweenControls<SequenceHandle>;
  static std::shared_ptr<Sequence> LockFrom(const SequenceHandle& h) { return h.sequence_.lock(); }
  std::weak_ptr<Sequence> sequence_;
};

}  // namespace engine
