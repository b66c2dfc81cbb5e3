#pragma once
// The arithmetic of a need: a need is stored as the moment it stood (or would have stood) at 100
// and falls linearly from there, so only that moment has to be saved.
#include <optional>
#include <string>
#include <string_view>

#include "core/state_type.h"
#include "platform/base/clock.h"

// One need. `current` is derived from `timeSave` and the clock.
struct State {
  StateType type = StateType::Feeling;
  float reduce = 0;             // points lost per minute of real time, > 0
  engine::Ticks timeSave = 0;   // when this need stood at 100
  float current = 0;            // 0..100
};

namespace need_math {

// 100 - minutes since timeSave * reduce, clamped to 0..100. The span is taken in double
// milliseconds and the rest is done in single precision, as the saved values were made that way.
float ValueAt(engine::Ticks timeSave, engine::Ticks now, float reduce);

// The timeSave that makes a new need read `startValue` now: back-dated by
// (100 - startValue) / reduce * 60 seconds, worked out in single precision.
engine::Ticks FirstRunTimeSave(engine::Ticks now, float reduce, float startValue);

// The timeSave that makes a need read `current` now: now + (current - 100) / reduce * 60000 ms.
engine::Ticks TimeSaveFor(engine::Ticks now, float current, float reduce);

// Nearest whole number, ties to the even one (48.5 -> 48, 49.5 -> 50).
double RoundHalfEven(double value);

// Whole part toward zero (57.9 -> 57).
float TruncateTowardZero(float value);

// A saved moment: an optional sign and decimal digits, nothing else, inside the calendar's range.
std::optional<engine::Ticks> ParseTicks(std::string_view text);
std::string FormatTicks(engine::Ticks ticks);

// How far ahead of the clock a saved moment may be and still count as the clock having been
// turned back (a time zone or a manual change): two days. Anything further is damage, and
// taken as is it would hold a need full, or stop new days, until that moment came.
inline constexpr engine::Ticks kFutureTolerance = 2 * engine::kTicksPerDay;
inline bool FarInTheFuture(engine::Ticks moment, engine::Ticks now) { return moment - now > kFutureTolerance; }

// Whether `now` falls on a later calendar day than `lastReset`. A reset time that is not
// earlier than now (the clock was set back) never starts a new day.
bool IsNewDay(engine::Ticks lastReset, engine::Ticks now);

}  // namespace need_math
