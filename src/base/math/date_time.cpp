/*
 * Converts between a count of ticks and calendar parts by way of `std::chrono`, whose day 0 is
 * 1970-01-01 where the ticks start at 0001-01-01. Both constructors check their range, and the
 * header's arithmetic builds its results through the tick constructor, so leaving the years 1 to
 * 9999 throws there. `TryParse` and `TryMake` ask `IsValid` first, the test on which the parts
 * constructor throws, and so answer bad numbers with nothing.
 */
#include "base/math/date_time.h"

#include <chrono>
#include <ctime>

#include "base/text/format.h"
#include "base/text/text.h"

namespace dravik {
namespace {

constexpr int kLastYear = 9999;
constexpr int64_t kDaysBeforeUnixEpoch = 719'162;
// Exclusive: the last valid tick, one less, ends 9999-12-31.
constexpr int64_t kEndTicks = 3'652'059 * TimeSpan::kTicksPerDay;

std::chrono::year_month_day CivilDate(int64_t ticks) {
  return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::kTicksPerDay - kDaysBeforeUnixEpoch));
}

bool IsBetween(int value, int low, int high) { return value >= low && value <= high; }

bool IsValid(int year, int month, int day, int hour, int minute, int second) {
  // The month is tested before the day, because `DaysInMonth` throws for a month outside 1 to 12.
  return IsBetween(year, 1, kLastYear) && IsBetween(month, 1, 12) &&
         IsBetween(day, 1, DateTime::DaysInMonth(year, month)) && IsBetween(hour, 0, 23) && IsBetween(minute, 0, 59) &&
         IsBetween(second, 0, 59);
}

/// The number that a run of `width` pattern letters stands for; absent for any other character.
Optional<int64_t> PatternPart(const DateTime& time, char letter, size_t width) {
  switch (letter) {
    case 'y': return width <= 2 ? time.Year() % 100 : time.Year();
    case 'M': return time.Month();
    case 'd': return time.Day();
    case 'H': return time.Hour();
    // Hours 0 and 12 both give 12, and 13 gives 1.
    case 'h': return (time.Hour() + 11) % 12 + 1;
    case 'm': return time.Minute();
    case 's': return time.Second();
    case 'f': {
      int64_t fraction = time.Ticks() % TimeSpan::kTicksPerSecond;
      // The fraction has seven digits, and the last ones are cut, not rounded: 1234567 at width 3
      // gives 123.
      for (size_t digits = 7; digits > width; --digits) fraction /= 10;
      return fraction;
    }
    default: return std::nullopt;
  }
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double count) {
  constexpr int64_t kLimit = std::numeric_limits<int64_t>::max() / kTicksPerMillisecond;
  // The limit keeps the product within `int64_t`.
  return {Clamp(TruncToInt<int64_t>(std::round(count)), -kLimit, kLimit) * kTicksPerMillisecond};
}

DateTime::DateTime(int64_t ticks) : _ticks(ticks) {
  if (ticks < 0 || ticks >= kEndTicks) throw RangeError("the date is out of range");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  if (!IsValid(year, month, day, hour, minute, second) || !IsBetween(millisecond, 0, 999)) {
    throw RangeError(Format("{0}-{1}-{2} {3}:{4}:{5} is not a date", year, month, day, hour, minute, second));
  }
  const std::chrono::sys_days date = std::chrono::year(year) / month / day;
  // Days before 1970 count negative here; the offset brings 0001-01-01 to 0.
  _ticks = (date.time_since_epoch().count() + kDaysBeforeUnixEpoch) * TimeSpan::kTicksPerDay +
           hour * TimeSpan::kTicksPerHour + minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond +
           millisecond * TimeSpan::kTicksPerMillisecond;
}

DateTime DateTime::UtcNow() {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
  const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  return UnixEpoch() + TimeSpan{std::chrono::duration_cast<Ticks>(since_epoch).count()};
}

DateTime DateTime::Now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The offset is the one in force now, daylight saving included.
  return UtcNow().AddSeconds(static_cast<double>(local.tm_gmtoff));
}

int DateTime::DaysInMonth(int year, int month) {
  if (!IsBetween(month, 1, 12)) ThrowBadIndex(month, 12);
  return static_cast<int>(static_cast<unsigned>((std::chrono::year(year) / month / std::chrono::last).day()));
}

Optional<DateTime> DateTime::TryParse(std::string_view text) {
  const Array<std::string> pieces = SplitAny(Trim(text), "-/ T:", EmptyPieces::kDrop);
  std::array<int, 6> parts{};
  // Checked before the loop, which would otherwise write past the six parts. A date alone keeps
  // the zeros of midnight; four pieces, an hour without minutes, are refused.
  if (pieces.size() != 3 && pieces.size() != 5 && pieces.size() != 6) return std::nullopt;
  // A piece that is no number becomes -1, which is outside every range of `IsValid`.
  for (int i = 0; i < pieces.size(); ++i) parts[i] = dravik::TryParse<int32_t>(pieces[i]).value_or(-1);
  if (!std::apply(IsValid, parts)) return std::nullopt;
  return std::make_from_tuple<DateTime>(parts);
}

Optional<DateTime> DateTime::TryMake(int year, int month, int day) {
  if (!IsValid(year, month, day, 0, 0, 0)) return std::nullopt;
  return DateTime(year, month, day);
}

int DateTime::Year() const { return static_cast<int>(CivilDate(_ticks).year()); }

int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CivilDate(_ticks).month())); }

int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CivilDate(_ticks).day())); }

DateTime DateTime::AddMonths(int count) const {
  // Months are counted from zero so that division carries the year: 2024-01-31 plus 1 is 24289,
  // which gives year 2024, month 2, and the day drops to 29.
  const int months = Year() * 12 + Month() - 1 + count;
  const int year = months / 12;
  const int month = months % 12 + 1;
  return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

std::string DateTime::ToString(std::string_view pattern) const {
  std::string text;
  while (!pattern.empty()) {
    const char letter = pattern.front();
    size_t width = std::min(pattern.find_first_not_of(letter), pattern.size());
    if (letter == '\'' || letter == '"') {
      // Without a closing quote, the rest of the pattern is copied.
      const size_t close = std::min(pattern.find(letter, 1), pattern.size());
      text += pattern.substr(1, close - 1);
      width = close + 1;
    } else if (letter == '\\') {
      text += pattern.substr(1, 1);
      width = 2;
    } else if (const Optional<int64_t> part = PatternPart(*this, letter, width)) {
      const std::string digits = std::to_string(*part);
      // Pads to the run's width but never cuts: month 12 under "M" stays "12". The inner `min`
      // keeps the unsigned difference from wrapping.
      text.append(width - std::min(width, digits.size()), '0').append(digits);
    } else {
      text.append(width, letter);
    }
    // `width` can pass the end, after an unclosed quote or a final backslash, and `remove_prefix`
    // must not.
    pattern.remove_prefix(std::min(width, pattern.size()));
  }
  return text;
}

}  // namespace dravik
