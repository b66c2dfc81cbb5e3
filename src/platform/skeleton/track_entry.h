#pragma once
// One animation playing, or waiting to play, on a track of an AnimationState.
#include <functional>
#include <string>

#include "platform/skeleton/animation_data.h"

namespace engine {

struct TrackEntry;
// Callbacks get the entry as an argument; capturing its shared_ptr in its own callback
// would keep it alive in a cycle.
using TrackEntryCallback = std::function<void(TrackEntry&)>;
using TrackEventCallback = std::function<void(TrackEntry&, const EventData&)>;

struct TrackEntry {
  const AnimationData* animation = nullptr;  // never null for an entry handed out
  int track = 0;
  bool loop = false;
  // For a queued entry: start once the entry before it has played this many seconds;
  // 0 or less: when the entry before it finishes (a once-animation) or finishes its loop.
  float delay = 0;
  float timeScale = 1;
  double trackTime = 0;  // seconds played, after time scales; keeps growing past the end

  TrackEntryCallback onStart;     // became the playing entry
  TrackEntryCallback onComplete;  // reached the end: every loop, or once for a once-animation
  TrackEntryCallback onEnd;       // replaced, cleared, or dropped from the queue; the last call
  TrackEventCallback onEvent;     // a named event of the animation was passed

  const std::string& Name() const { return animation->name; }
  float Duration() const { return animation->duration; }
  // The time within the animation that Apply poses.
  float AnimationTime() const;
  // A once-animation that reached its end (it holds its last pose), or a loop that completed once.
  bool IsComplete() const { return updated && trackTime >= animation->duration; }

  // Bookkeeping of the AnimationState.
  bool updated = false;  // has been advanced at least once
  bool ended = false;    // no more callbacks but onEnd
  bool startAtKnown = false;
  double startAt = 0;  // for a queued entry: the previous entry's trackTime at which it starts
};

}  // namespace engine
