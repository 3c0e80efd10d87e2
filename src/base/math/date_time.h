#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/math/numbers.h"

namespace dravik {

/// A duration in ticks of 100 nanoseconds.
struct TimeSpan {
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = kTicksPerMillisecond * 1000;
  static constexpr int64_t kTicksPerMinute = kTicksPerSecond * 60;
  static constexpr int64_t kTicksPerHour = kTicksPerMinute * 60;
  static constexpr int64_t kTicksPerDay = kTicksPerHour * 24;

  int64_t ticks = 0;

  /// Rounded to whole milliseconds.
  static TimeSpan FromMilliseconds(double count);
  static TimeSpan FromSeconds(double count) { return FromMilliseconds(count * 1000); }

  int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
  int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
  int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
  int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }
  double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }
  double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
  double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
  double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
  double TotalMilliseconds() const { return static_cast<double>(ticks) / kTicksPerMillisecond; }

  auto operator<=>(const TimeSpan&) const = default;
};

/// A calendar date and time without a time zone, in ticks from 0001-01-01 00:00. Leaving the years 1 to 9999
/// throws `RangeError`.
class DateTime {
 public:
  DateTime() = default;
  explicit DateTime(int64_t ticks);
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

  static DateTime UnixEpoch() { return {1970, 1, 1}; }
  static DateTime UtcNow();
  /// This machine's wall clock. Game logic asks `TimeUtils` instead.
  static DateTime Now();
  static int DaysInMonth(int year, int month);
  /// "2024-3-9", "2024/03/09 18:30" or "2024-03-09T18:30:05".
  static Optional<DateTime> TryParse(std::string_view text);
  /// The day's first moment, or none where the three numbers are no date.
  static Optional<DateTime> TryMake(int year, int month, int day);

  int64_t Ticks() const { return _ticks; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  int Millisecond() const { return static_cast<int>(_ticks / TimeSpan::kTicksPerMillisecond % 1000); }
  /// Sunday is 0.
  int DayOfWeek() const { return static_cast<int>((_ticks / TimeSpan::kTicksPerDay + 1) % 7); }
  int DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }
  DateTime Date() const { return *this - TimeOfDay(); }
  TimeSpan TimeOfDay() const { return {_ticks % TimeSpan::kTicksPerDay}; }

  DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
  DateTime AddSeconds(double count) const { return AddMilliseconds(count * 1000); }
  DateTime AddMinutes(double count) const { return AddSeconds(count * 60); }
  DateTime AddHours(double count) const { return AddMinutes(count * 60); }
  DateTime AddDays(double count) const { return AddHours(count * 24); }
  /// A day that the new month lacks becomes its last.
  DateTime AddMonths(int count) const;

  /// Runs of y, M, d, H, h, m, s and f stand for the parts; quoted text and everything else is copied.
  std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

  DateTime operator+(TimeSpan span) const { return DateTime(_ticks + span.ticks); }
  DateTime operator-(TimeSpan span) const { return DateTime(_ticks - span.ticks); }
  TimeSpan operator-(DateTime other) const { return {_ticks - other._ticks}; }
  auto operator<=>(const DateTime&) const = default;

 private:
  int64_t _ticks = 0;
};

}  // namespace dravik
