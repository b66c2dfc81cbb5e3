#pragma once
// How fast the window runs its frames. At the target rate while anything happens; a screen on
// which only skeletons animate in place (the cat idling), or nothing at all, is run at a calmer
// rate after a while, and the first input or other change brings the full rate back at once.
// Game time stays exact either way: a slower frame simply lasts longer.
#include <string>

#include "platform/render/draw_list.h"

namespace engine {

struct FramePacing {
  // Frames per second once calm; 0 keeps the target rate always.
  int calmFrameRate = 30;
  // Seconds of nothing but skeletal animation before the calm rate starts.
  float calmAfter = 0.1f;
};

// What one frame of the window saw.
struct FrameActivity {
  FrameChange change = FrameChange::Other;  // what its drawing changed
  bool input = false;    // a pointer event, a key, a window event, or a pointer held down
  bool idle = false;     // minimised, hidden or without the focus
  float seconds = 0;     // how long the frame lasted
};

// Frames per second while nobody looks or plays (minimised, hidden, unfocused): the game keeps
// time, nothing is drawn.
constexpr int kIdleFrameRate = 15;

class FramePacer {
 public:
  explicit FramePacer(FramePacing pacing = {}) : pacing_(pacing) {}

  // The rate for the next frame after `frame`; `targetFrameRate` <= 0 means 60.
  int Next(const FrameActivity& frame, int targetFrameRate);
  bool Calm() const { return calm_; }
  const FramePacing& pacing() const { return pacing_; }

 private:
  FramePacing pacing_;
  float calmFor_ = 0;  // seconds since the last input or other change
  bool calm_ = false;
};

// The settings as given when they make sense; otherwise the defaults, with `warning` saying why.
FramePacing CheckedPacing(const FramePacing& wanted, std::string* warning);

}  // namespace engine
