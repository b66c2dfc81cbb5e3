#pragma once
// The game's one-shot timer and its global cancel. Every timer made by Float is remembered
// until KillAll, which cancels all of them without running their completions: scene changes
// and drags use it so no pending timer fires into a screen that has moved on.
#include <vector>

#include "framework/callback.h"
#include "platform/tween/tween_handle.h"

struct TweenExtensions {
  static inline std::vector<engine::TweenHandle> Tweens;

  // Runs `complete` (may be absent) after `duration` seconds of game time.
  static engine::TweenHandle Float(float duration, Callback<> complete);
  static void KillAll();
};
