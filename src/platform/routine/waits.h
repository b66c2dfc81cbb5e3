#pragma once
// What a routine can wait for. Plain copyable values: a cached const wait can be awaited by
// any number of routines, any number of times.
#include <functional>

namespace engine {

// Game time: stands still while the time scale is 0.
struct WaitForSeconds {
  float seconds = 0;
};

// Real time: runs on while the game is paused by the time scale.
struct WaitForSecondsRealtime {
  float seconds = 0;
};

// Resumes in the end-of-frame phase, after this frame's updates.
struct WaitForEndOfFrame {};

// Resumes once the condition holds; it is checked once per frame and right away when awaited,
// so a condition that already holds does not wait at all.
struct WaitUntil {
  std::function<bool()> condition;
};

// Resumes once the condition stops holding; checked like WaitUntil.
struct WaitWhile {
  std::function<bool()> condition;
};

// Resumes in the next frame's update.
struct NextFrame {};

}  // namespace engine
