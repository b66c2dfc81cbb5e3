#include "core/need_math.h"

#include <charconv>
#include <cmath>

namespace need_math {

namespace {

// The last tick of 9999-12-31, the end of the calendar saved moments live in.
constexpr engine::Ticks kMaxTicks = 3'155'378'975'999'999'999;

// A span of `value` units as ticks: whole units exactly, the fraction truncated toward zero,
// clamped to the calendar so absurd rates cannot overflow.
engine::Ticks SpanToTicks(double value, engine::Ticks ticksPerUnit) {
  double limit = double(kMaxTicks) / double(ticksPerUnit);
  if (!(value > -limit)) return -kMaxTicks;
  if (!(value < limit)) return kMaxTicks;
  double whole = std::trunc(value);
  return engine::Ticks(whole) * ticksPerUnit + engine::Ticks((value - whole) * double(ticksPerUnit));
}

engine::Ticks ClampToCalendar(engine::Ticks t) { return t < 0 ? 0 : (t > kMaxTicks ? kMaxTicks : t); }

}  // namespace

float ValueAt(engine::Ticks timeSave, engine::Ticks now, float reduce) {
  double elapsedMs = double(now - timeSave) / 10'000.0;
  float value = float(elapsedMs) / -60000.0f * reduce + 100.0f;
  if (value < 0.0f) return 0.0f;
  if (value > 100.0f) return 100.0f;
  return value;
}

engine::Ticks FirstRunTimeSave(engine::Ticks now, float reduce, float startValue) {
  float seconds = (100.0f - startValue) / reduce * 60.0f;
  return ClampToCalendar(now - SpanToTicks(double(seconds), engine::kTicksPerSecond));
}

engine::Ticks TimeSaveFor(engine::Ticks now, float current, float reduce) {
  float ms = (current - 100.0f) / reduce * 60000.0f;
  return ClampToCalendar(now + SpanToTicks(double(ms), 10'000));
}

double RoundHalfEven(double value) {
  double lower = std::floor(value);
  double diff = value - lower;
  if (diff < 0.5) return lower;
  if (diff > 0.5) return lower + 1.0;
  return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

float TruncateTowardZero(float value) { return std::trunc(value); }

std::optional<engine::Ticks> ParseTicks(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  engine::Ticks value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < 0 || value > kMaxTicks) return std::nullopt;
  return value;
}

std::string FormatTicks(engine::Ticks ticks) { return std::to_string(ticks); }

bool IsNewDay(engine::Ticks lastReset, engine::Ticks now) {
  if (!(lastReset < now)) return false;
  engine::DateTime r = engine::DateTime::FromTicks(lastReset);
  engine::DateTime n = engine::DateTime::FromTicks(now);
  // The calendar test in the game's own order; with lastReset < now it means "an earlier date".
  return r.year < n.year || r.month < n.month || r.day < n.day;
}

}  // namespace need_math
