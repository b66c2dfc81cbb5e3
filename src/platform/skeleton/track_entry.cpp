/*
 * Maps total play time to a pose time: with a duration of 2, trackTime 5 gives 1 when looping and
 * 2 otherwise.
 */
#include "platform/skeleton/track_entry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float TrackEntry::AnimationTime() const {
  double duration = animation->duration;
  if (duration <= 0) return 0;
  if (loop) return float(std::fmod(trackTime, duration));
  return float(std::min(trackTime, duration));
}

}  // namespace engine
