#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <numbers>
#include <string_view>

#include "base/objects/optional.h"

/// Arithmetic that is defined for every input, for numbers that come from data.
namespace dravik {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

/// Toward zero. Saturates at the type's ends; NaN gives 0.
template <std::integral Int = int32_t>
constexpr Int TruncToInt(double value) {
  using Limits = std::numeric_limits<Int>;
  if (value != value) return 0;
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  return static_cast<Int>(value);
}

/// Halves go to the even neighbour.
template <std::floating_point Real>
Real RoundHalfEven(Real value) {
  return std::nearbyint(value);
}
inline int32_t RoundToInt(double value) { return TruncToInt(RoundHalfEven(value)); }
inline int32_t FloorToInt(double value) { return TruncToInt(std::floor(value)); }
inline int32_t CeilToInt(double value) { return TruncToInt(std::ceil(value)); }

[[noreturn]] void ThrowDivisionByZero();

/// Integer division that throws `OverflowError` for a zero divisor.
template <class A, class B>
  requires std::integral<decltype(std::declval<A>() / std::declval<B>())>
auto Divide(const A& dividend, const B& divisor) {
  using Int = decltype(dividend / divisor);
  if (divisor == 0) ThrowDivisionByZero();
  return std::is_signed_v<Int> && static_cast<Int>(divisor) == Int(-1) ? Int(0) - dividend : dividend / divisor;
}
template <class A, class B>
auto Remainder(const A& dividend, const B& divisor) {
  return dividend - Divide(dividend, divisor) * divisor;
}

/// Unlike `std::clamp`, defined when the bounds cross: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
  return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

template <class T>
constexpr T LerpUnclamped(const T& from, const std::type_identity_t<T>& to, float t) {
  return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(const T& from, const std::type_identity_t<T>& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between the ends, from 0 to 1; 0 when the ends are equal.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}
/// Equal but for the rounding of single precision.
bool Approximately(float a, float b);

/// Decimal text with an optional sign and surrounding white space, whatever the locale. Absent when it is
/// malformed or does not fit. `T` is a fixed-size integer, `float`, `double` or `bool` ("true", any case).
template <class T>
Optional<T> TryParse(std::string_view text);
/// Like `TryParse`, but throws `FormatError` or `OverflowError`.
template <class T>
T Parse(std::string_view text);

/// The generator for what only shows: nothing that a server has to reproduce may draw from it.
namespace Random {

void Seed(uint32_t seed);
/// `low` up to but without `high`; `low` when there is no such number.
int32_t Range(int32_t low, int32_t high);
float Range(float low, float high);

}  // namespace Random
}  // namespace dravik
