/*
 * Runs a timeline of child tweens and callbacks. The editing calls become entries with a start
 * time and are refused once the sequence has started. Render moves the cursor (loop_, local_) to a
 * new point through the passes between: forward ones go mark by mark through StepForward and
 * ProcessAt, while backward ones jump through SeekSilently, which runs no callbacks. The loops
 * that step children check Dead() after each step, because a callback may kill the sequence
 * midway.
 */
#include "platform/tween/sequence.h"

#include <algorithm>

#include "platform/base/log.h"

namespace engine {

bool Sequence::CanEdit() const {
  if (!touched_ && !begun_ && !Dead()) return true;
  Log::Warning("Tween: a sequence cannot change once it has started");
  return false;
}

bool Sequence::Place(double at, std::shared_ptr<Tween> tween) {
  if (!CanEdit()) return false;
  if (!tween || tween->dead_ || tween->parent_ || tween->touched_ || tween->begun_) {
    Log::Warning("Tween: only a fresh, unnested tween can join a sequence");
    return false;
  }
  // This sequence may itself be nested and still editable, so its ancestors are checked too;
  // adding one of them would close a cycle.
  for (const Tween* p = this; p; p = p->parent_) {
    if (p != tween.get()) continue;
    Log::Warning("Tween: a sequence cannot contain itself");
    return false;
  }
  if (tween->loops_ < 0) {
    // An endless child would never let the timeline move past it.
    Log::Warning("Tween: endless loops inside a sequence play once");
    tween->loops_ = 1;
  }
  tween->parent_ = this;
  // Join reuses this start, also after Insert; AppendCallback and AppendInterval leave it alone.
  lastAt_ = std::max(0.0, at);
  entries_.push_back({lastAt_, std::move(tween), {}, false});
  return true;
}

bool Sequence::Append(std::shared_ptr<Tween> tween) { return Place(CycleDuration(), std::move(tween)); }

bool Sequence::Join(std::shared_ptr<Tween> tween) { return Place(lastAt_, std::move(tween)); }

bool Sequence::Insert(float atSeconds, std::shared_ptr<Tween> tween) { return Place(atSeconds, std::move(tween)); }

void Sequence::AppendInterval(float seconds) {
  if (!CanEdit()) return;
  // The interval is a floor under the cycle's length: with children ending at 2, adding 0.5 makes
  // the next Append start at 2.5.
  intervalEnd_ = CycleDuration() + std::max(0.0, double(seconds));
}

void Sequence::AppendCallback(Action callback) {
  if (!CanEdit()) return;
  entries_.push_back({CycleDuration(), nullptr, std::move(callback), false});
}

double Sequence::StartOf(const Entry& e) const { return e.tween ? e.at + e.tween->delay_ : e.at; }

double Sequence::EndOf(const Entry& e) const { return e.tween ? StartOf(e) + e.tween->PlayLength() : e.at; }

double Sequence::CycleDuration() const {
  double end = intervalEnd_;
  for (const Entry& e : entries_) end = std::max(end, EndOf(e));
  return end;
}

void Sequence::Render(LoopPoint point, bool fire) {
  // Only a yoyo parent moves a nested sequence back in time; that path is silent.
  if (point.loop < loop_ || (point.loop == loop_ && point.local < local_)) {
    loop_ = point.loop;
    local_ = point.local;
    SeekSilently(IsForwardPass(loop_) ? local_ : CycleDuration() - local_);
    return;
  }
  // Finish each pass before entering the next. With a cycle of 2, going from loop 0 at 1.5 to loop
  // 1 at 0.3 plays 1.5 to 2, then 0 to 0.3.
  while (loop_ < point.loop) {
    PlayPass(loop_, local_, CycleDuration(), fire);
    if (Dead()) return;
    ++loop_;
    local_ = 0;
    // A backward pass walks back over what has just played, so its entries must keep their state.
    if (IsForwardPass(loop_)) ReplayEntries();
  }
  PlayPass(loop_, local_, point.local, fire);
  local_ = point.local;
}

void Sequence::PlayPass(std::int64_t loop, double from, double to, bool fire) {
  if (IsForwardPass(loop)) return StepForward(from, to, fire);
  // A backward pass mirrors time: 0.3 into a cycle of 2 shows the timeline at 1.7.
  SeekSilently(CycleDuration() - to);
}

void Sequence::StepForward(double from, double to, bool fire) {
  // Visit every start and end crossed in this step in time order, so a long frame runs
  // callbacks and completions in the order a slow frame rate would have.
  std::vector<double> marks;
  for (const Entry& e : entries_) {
    for (double m : {StartOf(e), EndOf(e)}) {
      // The bounds are strict because `to` is added below and any later mark also reaches entries
      // at `from`. Going from 0 to 1 past a child at 0.2 to 0.6 steps at 0.2, 0.6 and 1.
      if (m > from && m < to) marks.push_back(m);
    }
  }
  std::sort(marks.begin(), marks.end());
  marks.push_back(to);
  for (double m : marks) {
    ProcessAt(m, fire);
    if (Dead()) return;
  }
}

void Sequence::ProcessAt(double time, bool fire) {
  // By index: a started sequence never grows, but callbacks may run arbitrary code.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (!entries_[i].tween) {
      if (entries_[i].fired || time < entries_[i].at - kTweenTimeEpsilon) continue;
      // Set before the callback runs, and on silent passes too, so it cannot run twice in one
      // pass.
      entries_[i].fired = true;
      if (fire) Run(entries_[i].callback);
      if (Dead()) return;
      continue;
    }
    std::shared_ptr<Tween> child = entries_[i].tween;
    if (child->dead_ || child->completed_) continue;
    double start = StartOf(entries_[i]);
    if (time < start - kTweenTimeEpsilon) continue;
    // The child's time starts after its delay: placed at 1 with a delay of 0.5, it gets 0.5 at
    // time 2.
    child->Step(time - start, fire);
    if (Dead()) return;
  }
}

void Sequence::SeekSilently(double time) {
  // Latest first, so where children share a property the earliest one at this time wins.
  for (std::size_t i = entries_.size(); i-- > 0;) {
    std::shared_ptr<Tween> child = entries_[i].tween;
    if (!child || child->dead_ || !child->begun_) continue;
    // Clamping puts children that lie later at their start and those already over at their end.
    double local = std::clamp(time - StartOf(entries_[i]), 0.0, child->PlayLength());
    child->Step(local, false);
    if (Dead()) return;
  }
}

void Sequence::ReplayEntries() {
  for (Entry& e : entries_) {
    e.fired = false;
    if (e.tween && !e.tween->dead_) e.tween->Replay();
  }
}

void Sequence::Replay() {
  Tween::Replay();
  // With an old cursor left in place, Render would take the new start for a move back in time and
  // play it silently.
  loop_ = 0;
  local_ = 0;
  ReplayEntries();
}

void Sequence::OnDie() {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    std::shared_ptr<Tween> child = entries_[i].tween;
    if (child) child->Die();
  }
}

void Sequence::KillTargeted(const void* target, bool complete) {
  // A match on the sequence itself takes the whole timeline; otherwise the children are searched
  // and the others play on.
  if (Target() == target) return Kill(complete);
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    std::shared_ptr<Tween> child = entries_[i].tween;
    if (child) child->KillTargeted(target, complete);
    if (Dead()) return;
  }
}

}  // namespace engine
