#pragma once

#include "base/base.h"

/// Tables write a day as the number yyyyMMdd.
namespace dravik::entity {

/// The day's first moment. A number that is no date throws `RangeError`.
inline DateTime FromDayNumber(int32_t day) { return {day / 10'000, day / 100 % 100, day % 100}; }
/// The same, or none for a number that is no date.
inline Optional<DateTime> TryFromDayNumber(int32_t day) {
  return DateTime::TryMake(day / 10'000, day / 100 % 100, day % 100);
}
inline int32_t ToDayNumber(DateTime time) { return time.Year() * 10'000 + time.Month() * 100 + time.Day(); }

}  // namespace dravik::entity
