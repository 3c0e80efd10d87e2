/*
 * Turns text into numbers and draws random values from a generator that each thread has for
 * itself, so Seed affects the calling thread alone. TryParse and Parse share ReadNumber, which
 * reports an error code; the first turns any error into an absent value, the second into an
 * exception chosen by the code. Their templates are defined here, so other sources can use them
 * just for the types instantiated below.
 */
#include "base/math/numbers.h"

#include <charconv>
#include <cmath>
#include <random>

#include "base/text/format.h"
#include "base/text/text.h"

namespace dravik {
namespace {

template <class T>
std::errc ReadNumber(std::string_view text, T& value) {
  text = Trim(text);
  if constexpr (std::is_same_v<T, bool>) {
    value = EqualsIgnoreCase(text, "true");
    return value || EqualsIgnoreCase(text, "false") ? std::errc() : std::errc::invalid_argument;
  } else {
    // from_chars accepts no plus sign, so one is dropped; "+-5" keeps its plus and fails as
    // malformed.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    // An unsigned type is read without its minus, so "-0" gives 0 and "-5" is out of range rather
    // than malformed.
    const bool wrong_sign = std::is_unsigned_v<T> && text.starts_with('-');
    if (wrong_sign) text.remove_prefix(1);
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Tested before the range: for int8_t, "300x" is malformed, while "300" is read to its end and
    // reported as out of range.
    if (end != text.data() + text.size()) return std::errc::invalid_argument;
    return problem == std::errc() && wrong_sign && value != 0 ? std::errc::result_out_of_range : problem;
  }
}

std::mt19937& Generator() {
  thread_local std::mt19937 generator{std::random_device()()};
  return generator;
}

}  // namespace

void ThrowDivisionByZero() { throw OverflowError("division by zero"); }

bool Approximately(float a, float b) {
  constexpr float kRelative = 1e-6F;
  constexpr float kAbsolute = 8 * std::numeric_limits<float>::denorm_min();
  // The tolerance grows with the larger magnitude, about 0.001 near 1000. The absolute floor lets
  // two zeros pass the strict comparison.
  return std::abs(b - a) < std::max(kRelative * std::max(std::abs(a), std::abs(b)), kAbsolute);
}

template <class T>
Optional<T> TryParse(std::string_view text) {
  T value{};
  if (ReadNumber(text, value) != std::errc()) return std::nullopt;
  return value;
}

template <class T>
T Parse(std::string_view text) {
  T value{};
  const std::errc problem = ReadNumber(text, value);
  if (problem == std::errc()) return value;
  const std::string message = Format("\"{0}\" is not a valid {1}", text, TypeNameOf<T>());
  if (problem == std::errc::result_out_of_range) throw OverflowError(message);
  throw FormatError(message);
}

#define INSTANTIATE(T)                                \
  template Optional<T> TryParse<T>(std::string_view); \
  template T Parse<T>(std::string_view);
INSTANTIATE(bool)
INSTANTIATE(int8_t)
INSTANTIATE(int16_t)
INSTANTIATE(int32_t)
INSTANTIATE(int64_t)
INSTANTIATE(uint8_t)
INSTANTIATE(uint16_t)
INSTANTIATE(uint32_t)
INSTANTIATE(uint64_t)
INSTANTIATE(float)
INSTANTIATE(double)
#undef INSTANTIATE

void Random::Seed(uint32_t seed) { Generator().seed(seed); }

int32_t Random::Range(int32_t low, int32_t high) {
  // The distribution includes its upper bound, hence the - 1, which cannot overflow once low <
  // high holds. An empty range draws nothing.
  return low < high ? std::uniform_int_distribution(low, high - 1)(Generator()) : low;
}

float Random::Range(float low, float high) {
  // The standard library's float distribution draws the same single 32-bit value but takes a logarithm on every
  // call, which particle emission pays per particle; this is its result, bit for bit, without the logarithm.
  static_assert(std::mt19937::min() == 0 && std::mt19937::max() == 0xFFFFFFFFU);
  float unit = static_cast<float>(Generator()()) / 4294967296.0F;
  // The conversion to float rounds the highest draws up to 2 to the 32nd, which would make the
  // quotient exactly 1.
  if (unit >= 1.0F) unit = std::nextafter(1.0F, 0.0F);
  return LerpUnclamped(low, high, unit);
}

}  // namespace dravik
