#pragma once
// Cached wait objects for routines, so a routine that waits over and over (a title animation,
// a timer) makes no new wait each time. GetTime hands out the same object for the same value.
#include <unordered_map>

#include "platform/routine/waits.h"

struct Yield {
  static inline const engine::WaitForEndOfFrame EndFrame{};
  static inline const engine::WaitForSeconds Wait1{1.0f};

  static const engine::WaitForSeconds& GetTime(float time);

  static std::unordered_map<float, engine::WaitForSeconds> _timeInterval;
};
