#include "platform/render/frame_pacer.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

int FramePacer::Next(const FrameActivity& frame, int targetFrameRate) {
  int target = targetFrameRate > 0 ? targetFrameRate : 60;
  if (frame.idle) {
    // Coming back starts from the full rate: the first frame looked at may show anything.
    calmFor_ = 0;
    calm_ = false;
    return std::min(kIdleFrameRate, target);
  }
  if (frame.input || frame.change == FrameChange::Other) {
    calmFor_ = 0;
    calm_ = false;
    return target;
  }
  calmFor_ += std::max(frame.seconds, 0.0f);
  calm_ = pacing_.calmFrameRate > 0 && pacing_.calmFrameRate < target && calmFor_ >= pacing_.calmAfter;
  return calm_ ? pacing_.calmFrameRate : target;
}

FramePacing CheckedPacing(const FramePacing& wanted, std::string* warning) {
  FramePacing defaults;
  FramePacing checked = wanted;
  std::string why;
  // Below a few frames a second the first touch would wait too long to be seen.
  if (wanted.calmFrameRate != 0 && (wanted.calmFrameRate < 5 || wanted.calmFrameRate > 1000)) {
    why += "calm frame rate " + std::to_string(wanted.calmFrameRate) + " is not 0 or 5 to 1000; ";
    checked.calmFrameRate = defaults.calmFrameRate;
  }
  if (!std::isfinite(wanted.calmAfter) || wanted.calmAfter < 0 || wanted.calmAfter > 3600) {
    why += "calm-after seconds must be 0 to 3600; ";
    checked.calmAfter = defaults.calmAfter;
  }
  if (warning) *warning = why.empty() ? std::string() : "window pacing: " + why.substr(0, why.size() - 2) + ", the default is used";
  return checked;
}

}  // namespace engine
