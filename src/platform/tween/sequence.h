#pragma once
// A timeline of tweens, gaps and callbacks played as one tween. The sequence drives its
// children on its own clock; their own time-scale and pause settings no longer apply.
// Its ease setting is ignored: the timeline plays at an even pace and each child eases itself.
#include <memory>
#include <vector>

#include "platform/tween/tween.h"

namespace engine {

class Sequence final : public Tween {
 public:
  Sequence() = default;

  // Each returns false (and logs a warning) when the sequence has already started or the
  // tween cannot be adopted: already started, already nested, dead, or an ancestor.
  bool Append(std::shared_ptr<Tween> tween);
  // At the start time of the last tween added, so the two play together.
  bool Join(std::shared_ptr<Tween> tween);
  bool Insert(float atSeconds, std::shared_ptr<Tween> tween);
  void AppendInterval(float seconds);
  void AppendCallback(Action callback);

  void KillTargeted(const void* target, bool complete) override;

 protected:
  void Render(LoopPoint point, bool fire) override;
  double CycleDuration() const override;
  void Replay() override;
  void OnDie() override;

 private:
  struct Entry {
    double at = 0;                 // placement on the timeline
    std::shared_ptr<Tween> tween;  // empty for a callback
    Action callback;
    bool fired = false;            // callback already run in this pass
  };

  bool CanEdit() const;
  bool Place(double at, std::shared_ptr<Tween> tween);
  double StartOf(const Entry& e) const;
  double EndOf(const Entry& e) const;
  void PlayPass(std::int64_t loop, double from, double to, bool fire);
  void StepForward(double from, double to, bool fire);
  void ProcessAt(double time, bool fire);
  void SeekSilently(double time);
  void ReplayEntries();

  std::vector<Entry> entries_;
  double intervalEnd_ = 0;
  double lastAt_ = 0;
  std::int64_t loop_ = 0;  // pass and local time last shown
  double local_ = 0;
};

}  // namespace engine
