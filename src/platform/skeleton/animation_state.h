#pragma once
// Plays animations by name on numbered tracks and poses a skeleton from them. Higher tracks
// are applied over lower ones. Callbacks never run inside SetAnimation, AddAnimation or
// ClearTrack: every Start, Complete, End and Event is delivered, in order, at the end of the
// next Update, so a callback may freely set or clear animations.
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/skeleton/skeleton.h"
#include "platform/skeleton/skeleton_data.h"
#include "platform/skeleton/track_entry.h"

namespace engine {

class AnimationState {
 public:
  static constexpr int kMaxTracks = 16;

  explicit AnimationState(std::shared_ptr<const SkeletonData> data);
  AnimationState(const AnimationState&) = delete;
  AnimationState& operator=(const AnimationState&) = delete;

  float timeScale = 1;  // multiplies every track's time, with each entry's own timeScale
  // Called after the entry's own callback of the same kind, for every entry.
  TrackEntryCallback onStart, onComplete, onEnd;
  TrackEventCallback onEvent;

  // Replaces what plays on the track (and what was queued there). Null, with a warning, for an
  // unknown animation or a bad track.
  std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
  // Queues after the last entry of the track (see TrackEntry::delay); plays at once on an
  // empty track.
  std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view name, bool loop, float delay);
  std::shared_ptr<TrackEntry> GetCurrent(int track) const;
  void ClearTrack(int track);
  void ClearTracks();

  // Advances time by dt seconds: ends and starts queued entries (a queued entry starts with the
  // time left over in this step), then delivers the callbacks.
  void Update(float dt);
  // Poses the skeleton (which must come from the same data) and updates its world transforms.
  void Apply(Skeleton& skeleton);

  const SkeletonData& Data() const { return *data_; }

 private:
  struct Track {
    std::shared_ptr<TrackEntry> current;
    std::deque<std::shared_ptr<TrackEntry>> queue;
  };
  enum class NoticeType { Start, Complete, End, Event };
  struct Notice {
    NoticeType type;
    std::shared_ptr<TrackEntry> entry;
    const EventData* event = nullptr;
  };

  const AnimationData* FindForTrack(int track, std::string_view name) const;
  std::shared_ptr<TrackEntry> NewEntry(int track, const AnimationData* animation, bool loop);
  void UpdateTrack(Track& track, float dt);
  void Advance(const std::shared_ptr<TrackEntry>& entry, double toTime);
  void FireIteration(const std::shared_ptr<TrackEntry>& entry, long long iteration, double from, double to);
  void StartNext(Track& track);
  // Ends every entry of the track because the game asked to.
  void DropAll(Track& track);
  void Retire(const AnimationData* animation);
  void Notify(NoticeType type, const std::shared_ptr<TrackEntry>& entry, const EventData* event = nullptr);
  void Drain();
  void Dispatch(const Notice& notice);

  std::shared_ptr<const SkeletonData> data_;
  std::vector<Track> tracks_;
  std::vector<Notice> notices_;
  std::vector<const AnimationData*> toReset_;  // animations that stopped playing since the last Apply
  bool draining_ = false;
  bool warnedMismatch_ = false;
};

}  // namespace engine
