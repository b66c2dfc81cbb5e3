#pragma once
// The device's local wall clock as date-time ticks: 100 ns units since 0001-01-01 00:00 local
// time, the form the game saves moments in. One clock serves the whole game; tests and the
// headless driver use the settable FakeClock.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using Ticks = std::int64_t;

constexpr Ticks kTicksPerSecond = 10'000'000;
constexpr Ticks kTicksPerMinute = 60 * kTicksPerSecond;
constexpr Ticks kTicksPerHour = 60 * kTicksPerMinute;
constexpr Ticks kTicksPerDay = 24 * kTicksPerHour;

// Calendar fields of a tick value (month and day count from 1; dayOfWeek 0 = Sunday).
struct DateTime {
  int year = 1, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;
  int millisecond = 0;
  int dayOfWeek = 1;
  int dayOfYear = 1;

  static DateTime FromTicks(Ticks ticks);
  static Ticks ToTicks(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  // "YYYY-MM-DDTHH:MM:SS"; nullopt when the text is not such a moment.
  static std::optional<Ticks> Parse(std::string_view text);
  static std::string Format(Ticks ticks);
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual Ticks Now() const = 0;
};

// Reads the system clock and converts it to local time.
class RealClock final : public Clock {
 public:
  Ticks Now() const override;
};

// A clock that only moves when told to.
class FakeClock final : public Clock {
 public:
  explicit FakeClock(Ticks start = DateTime::ToTicks(2026, 1, 1, 12)) : now_(start) {}
  Ticks Now() const override { return now_; }
  void Set(Ticks t) {
    now_ = t;
    carry_ = 0;
  }
  // Carries the part of a tick left over, so sixty frames of 1/60 s make exactly one second.
  void AdvanceSeconds(double seconds) {
    double ticks = seconds * double(kTicksPerSecond) + carry_;
    Ticks whole = Ticks(ticks + 1e-6);  // a hair over, so rounding error cannot lose a tick
    carry_ = ticks - double(whole);
    now_ += whole;
  }

 private:
  Ticks now_;
  double carry_ = 0;
};

}  // namespace engine
