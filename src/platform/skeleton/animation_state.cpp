#include "platform/skeleton/animation_state.h"

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"
#include "platform/skeleton/animation_apply.h"

namespace engine {

namespace {

// A frame that spans more loops than this (a tiny loop after a long pause) skips the
// oldest ones instead of stalling the frame.
constexpr long long kMaxLoopsPerUpdate = 1000;

// Where event `time` of loop `iteration` falls on the entry's clock. Times at the ends are
// pinned to the loop boundaries so they agree exactly with the completion time.
double EventMoment(float time, long long iteration, double duration) {
  double start = double(iteration) * duration;
  double end = double(iteration + 1) * duration;
  if (time <= 0) return start;
  if (time >= duration) return end;
  return std::min(start + time, end);
}

}  // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  if (!data_) {
    Log::Warning("Animation state made without skeleton data; it plays nothing");
    data_ = std::make_shared<const SkeletonData>();
  }
}

const AnimationData* AnimationState::FindForTrack(int track, std::string_view name) const {
  if (track < 0 || track >= kMaxTracks) {
    Log::Warning("Skeleton " + data_->name + ": bad track " + std::to_string(track) + " for '" + std::string(name) + "'");
    return nullptr;
  }
  const AnimationData* animation = data_->FindAnimation(name);
  if (!animation) Log::Warning("Skeleton " + data_->name + ": no animation '" + std::string(name) + "'");
  return animation;
}

std::shared_ptr<TrackEntry> AnimationState::NewEntry(int track, const AnimationData* animation, bool loop) {
  auto entry = std::make_shared<TrackEntry>();
  entry->animation = animation;
  entry->track = track;
  entry->loop = loop;
  if (int(tracks_.size()) <= track) tracks_.resize(track + 1);
  return entry;
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
  const AnimationData* animation = FindForTrack(track, name);
  if (!animation) return nullptr;
  auto entry = NewEntry(track, animation, loop);
  Track& t = tracks_[track];
  DropAll(t);
  t.current = entry;
  Notify(NoticeType::Start, entry);
  return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
  const AnimationData* animation = FindForTrack(track, name);
  if (!animation) return nullptr;
  auto entry = NewEntry(track, animation, loop);
  entry->delay = delay;
  Track& t = tracks_[track];
  if (!t.current) {
    t.current = entry;
    Notify(NoticeType::Start, entry);
    return entry;
  }
  t.queue.push_back(entry);
  return entry;
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
  if (track < 0 || track >= int(tracks_.size())) return nullptr;
  return tracks_[track].current;
}

void AnimationState::ClearTrack(int track) {
  if (track < 0 || track >= int(tracks_.size())) return;
  DropAll(tracks_[track]);
}

void AnimationState::ClearTracks() {
  for (Track& t : tracks_) DropAll(t);
}

void AnimationState::DropAll(Track& track) {
  // Marked at once, so notices of these entries still waiting in this Update are dropped:
  // the game has moved on from them.
  if (track.current) {
    track.current->ended = true;
    Retire(track.current->animation);
    Notify(NoticeType::End, track.current);
    track.current.reset();
  }
  for (auto& queued : track.queue) {
    queued->ended = true;
    Notify(NoticeType::End, queued);
  }
  track.queue.clear();
}

void AnimationState::Retire(const AnimationData* animation) {
  if (std::find(toReset_.begin(), toReset_.end(), animation) == toReset_.end()) toReset_.push_back(animation);
}

void AnimationState::Update(float dt) {
  // Time never runs backwards here; a negative or NaN step counts as no time.
  if (!(dt > 0)) dt = 0;
  float scale = timeScale > 0 ? timeScale : 0;
  for (Track& track : tracks_) UpdateTrack(track, dt * scale);
  Drain();
}

void AnimationState::UpdateTrack(Track& track, float dt) {
  while (track.current) {
    std::shared_ptr<TrackEntry> shared = track.current;
    TrackEntry& current = *shared;
    double step = double(dt) * (current.timeScale > 0 ? current.timeScale : 0);
    if (!track.queue.empty()) {
      TrackEntry& next = *track.queue.front();
      if (!next.startAtKnown) {
        next.startAtKnown = true;
        double duration = current.Duration();
        if (next.delay > 0) next.startAt = next.delay;
        else if (!current.loop || duration <= 0) next.startAt = std::max(0.0, duration);
        else next.startAt = (std::floor(current.trackTime / duration) + 1) * duration;
      }
      double until = std::max(0.0, next.startAt - current.trackTime);
      if (until <= step) {
        Advance(shared, std::max(current.trackTime, next.startAt));
        // The queued entry gets the part of this step that falls after its start.
        dt = step > 0 ? float(double(dt) * (step - until) / step) : dt;
        StartNext(track);
        continue;
      }
    }
    Advance(shared, current.trackTime + step);
    return;
  }
}

void AnimationState::StartNext(Track& track) {
  std::shared_ptr<TrackEntry> old = track.current;
  Retire(old->animation);
  Notify(NoticeType::End, old);
  track.current = track.queue.front();
  track.queue.pop_front();
  Notify(NoticeType::Start, track.current);
}

void AnimationState::Advance(const std::shared_ptr<TrackEntry>& shared, double toTime) {
  TrackEntry& entry = *shared;
  double from = entry.trackTime;
  bool first = !entry.updated;
  entry.updated = true;
  entry.trackTime = toTime;
  double duration = entry.Duration();
  if (duration <= 0) {
    // A pose with no length: its events and completion happen once, on its first update.
    if (!first) return;
    for (const EventData& event : entry.animation->events) Notify(NoticeType::Event, shared, &event);
    Notify(NoticeType::Complete, shared);
    return;
  }
  if (!entry.loop) {
    if (from < duration) FireIteration(shared, 0, from, toTime);
    return;
  }
  long long firstLoop = std::max(0LL, (long long)std::floor(from / duration) - 1);
  long long lastLoop = (long long)std::floor(toTime / duration) + 1;
  if (lastLoop - firstLoop > kMaxLoopsPerUpdate) {
    Log::Warning("Animation '" + entry.Name() + "' skipped loops in one long update");
    firstLoop = lastLoop - kMaxLoopsPerUpdate;
  }
  for (long long i = firstLoop; i <= lastLoop; ++i) FireIteration(shared, i, from, toTime);
}

void AnimationState::FireIteration(const std::shared_ptr<TrackEntry>& shared, long long iteration, double from,
                                   double to) {
  const TrackEntry& entry = *shared;
  double duration = entry.Duration();
  for (const EventData& event : entry.animation->events) {
    double at = EventMoment(event.time, iteration, duration);
    // An event at the very start belongs to a loop that has begun playing; any other event
    // fires once the clock reaches it.
    bool passed = event.time <= 0 ? (from <= at && at < to) : (from < at && at <= to);
    if (passed) Notify(NoticeType::Event, shared, &event);
  }
  double end = double(iteration + 1) * duration;
  if (from < end && end <= to) Notify(NoticeType::Complete, shared);
}

void AnimationState::Apply(Skeleton& skeleton) {
  if (&skeleton.Data() != data_.get()) {
    if (!warnedMismatch_) Log::Warning("Animation state of " + data_->name + " applied to another skeleton's data");
    warnedMismatch_ = true;
    return;
  }
  for (const AnimationData* animation : toReset_) ResetAnimatedToSetup(*animation, skeleton);
  toReset_.clear();
  for (const Track& track : tracks_) {
    if (!track.current) continue;
    ApplyAnimation(*track.current->animation, skeleton, track.current->AnimationTime());
  }
  skeleton.UpdateWorldTransform();
}

void AnimationState::Notify(NoticeType type, const std::shared_ptr<TrackEntry>& entry, const EventData* event) {
  notices_.push_back({type, entry, event});
}

void AnimationState::Drain() {
  // A callback that updates the state again only adds notices; the outer loop delivers them.
  if (draining_) return;
  draining_ = true;
  for (std::size_t i = 0; i < notices_.size(); ++i) {
    Notice notice = notices_[i];  // a copy: callbacks may grow the list
    Dispatch(notice);
  }
  notices_.clear();
  draining_ = false;
}

void AnimationState::Dispatch(const Notice& notice) {
  TrackEntry& entry = *notice.entry;
  // Copies, so a callback may replace or clear the one being run.
  switch (notice.type) {
    case NoticeType::Start: {
      if (entry.ended) return;
      auto own = entry.onStart;
      if (own) own(entry);
      auto all = onStart;
      if (all) all(entry);
      return;
    }
    case NoticeType::Complete: {
      if (entry.ended) return;
      auto own = entry.onComplete;
      if (own) own(entry);
      auto all = onComplete;
      if (all) all(entry);
      return;
    }
    case NoticeType::Event: {
      if (entry.ended) return;
      auto own = entry.onEvent;
      if (own) own(entry, *notice.event);
      auto all = onEvent;
      if (all) all(entry, *notice.event);
      return;
    }
    case NoticeType::End: {
      entry.ended = true;
      auto own = entry.onEnd;
      if (own) own(entry);
      auto all = onEnd;
      if (all) all(entry);
      // Nothing more will be called; dropping the callbacks frees what they captured.
      entry.onStart = nullptr;
      entry.onComplete = nullptr;
      entry.onEnd = nullptr;
      entry.onEvent = nullptr;
      return;
    }
  }
}

}  // namespace engine
