/*
 * Converts between ticks and calendar fields with integer day arithmetic; only RealClock::Now
 * involves a time zone. DaysFromCivil and CivilFromDays undo each other, and ToTicks and FromTicks
 * add the time of day. ToTicks checks nothing, so Parse validates its fields first.
 */
#include "platform/base/clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace engine {

namespace {

// Days since 0001-01-01 of a proleptic Gregorian date (Howard Hinnant's civil algorithm,
// shifted from the 1970 epoch).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years run from March here, which puts the leap day last; January and February count to the
  // year before.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = unsigned(y - era * 400);
  // Adding -3 wraps in unsigned arithmetic and lands on March = 0. April 1 gives (153 + 2) / 5 =
  // 31 days.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  const std::int64_t days1970 = era * 146097 + std::int64_t(doe) - 719468;
  return days1970 + 719162;  // 0001-01-01 is 719162 days before 1970-01-01
}

void CivilFromDays(std::int64_t days0001, int& year, int& month, int& day) {
  // Now counted from 0000-03-01: day 0 becomes 306, the distance from March 1 to January 1.
  std::int64_t z = days0001 - 719162 + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = unsigned(z - era * 146097);
  // The corrections take out leap days before dividing. Day 1460 is a leap day ending year 3: 1459
  // / 365 gives 3, where 1460 / 365 would give 4.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = int(doy - (153 * mp + 2) / 5 + 1);
  month = int(mp < 10 ? mp + 3 : mp - 9);
  year = int(std::int64_t(yoe) + era * 400 + (month <= 2));
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month must be 1..12 because it indexes the table; Parse tests it before calling.
int DaysInMonth(int y, int m) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

}  // namespace

Ticks DateTime::ToTicks(int year, int month, int day, int hour, int minute, int second) {
  return DaysFromCivil(year, unsigned(month), unsigned(day)) * kTicksPerDay + hour * kTicksPerHour +
         minute * kTicksPerMinute + second * kTicksPerSecond;
}

DateTime DateTime::FromTicks(Ticks ticks) {
  DateTime dt;
  // Times before year 1 read as its first moment.
  if (ticks < 0) ticks = 0;
  std::int64_t days = ticks / kTicksPerDay;
  Ticks rest = ticks % kTicksPerDay;
  CivilFromDays(days, dt.year, dt.month, dt.day);
  dt.hour = int(rest / kTicksPerHour);
  dt.minute = int(rest % kTicksPerHour / kTicksPerMinute);
  dt.second = int(rest % kTicksPerMinute / kTicksPerSecond);
  dt.millisecond = int(rest % kTicksPerSecond / 10'000);
  dt.dayOfWeek = int((days + 1) % 7);  // 0001-01-01 was a Monday
  dt.dayOfYear = int(days - DaysFromCivil(dt.year, 1, 1) + 1);
  return dt;
}

std::optional<Ticks> DateTime::Parse(std::string_view text) {
  int y, mo, d, h, mi, s;
  char tail;
  std::string buf(text);
  // Text after the seconds would fill tail and make the count 7.
  if (std::sscanf(buf.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6) return std::nullopt;
  // The widths are upper limits, so "2026-1-01T08:00:00" also scans; its 18 characters fail here.
  if (buf.size() != 19) return std::nullopt;
  if (y < 1 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo)) return std::nullopt;
  if (h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return std::nullopt;
  return ToTicks(y, mo, d, h, mi, s);
}

// Fractions of a second are dropped, so parsing the result gives the moment rounded down to the
// second.
std::string DateTime::Format(Ticks ticks) {
  DateTime dt = FromTicks(ticks);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", dt.year, dt.month, dt.day, dt.hour, dt.minute,
                dt.second);
  return buf;
}

Ticks RealClock::Now() const {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t t = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  // localtime_r yields whole seconds, so the fraction comes from the same reading of the clock.
  // One microsecond is 10 ticks.
  auto sub = duration_cast<microseconds>(now.time_since_epoch()).count() % 1'000'000;
  return DateTime::ToTicks(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                           local.tm_sec) +
         Ticks(sub) * 10;
}

}  // namespace engine
