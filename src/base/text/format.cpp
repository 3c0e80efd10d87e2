/*
 * Expands format strings and turns numbers into text. `AppendFormatList` copies the plain text and
 * hands each placeholder to `AppendPlaceholder`, which picks the argument, lets it append itself
 * and pads the result. `FormatNumber` converts most numbers to a `Decimal`, so that rounding,
 * grouping and zero padding work on decimal digits in the same way for integers and floats.
 * `Fixed`, `Scientific`, `General` and `ByPattern` then lay those digits out.
 */
#include "base/text/format.h"

#include <charconv>

#include "base/records/value.h"
#include "base/text/text.h"

namespace dravik {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
// The most that the two precision digits of a standard format can say; it also sizes the buffer in
// `Hexadecimal`.
constexpr int kMaxPrecision = 99;
constexpr int kMaxWidth = 1000;

/// A number as decimal digits: 0.digits times ten to the power of `point`. Zero has no digits.
struct Decimal {
  // 12.5 is held as digits "125" with point 2, and 0.05 as digits "5" with point -1.
  bool negative = false;
  std::string digits;
  int point = 0;

  // Places outside the stored digits read as zero, so the layout code can pad on both sides
  // without bounds checks.
  char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }

  /// Keeps `count` leading digits; a half goes away from zero.
  void Round(int count) {
    // Must be read before the cut below removes the digit. A negative `count` reads '0' and rounds
    // to zero.
    const bool up = DigitAt(count) >= '5';
    digits.resize(Clamp(count, 0, static_cast<int>(digits.size())));
    if (up) {
      // Trailing nines carry: 9.96 kept to two digits goes from "996" to "99" to nothing, then
      // becomes "1" with the point one higher, which is 10.
      digits.resize(TrimEnd(digits, "9").size());
      if (digits.empty()) {
        digits = "0";
        ++point;
      }
      ++digits.back();
    }
    digits.resize(TrimEnd(digits, "0").size());
    // Zero also loses its sign and its point, so -0.001 with two decimals shows as 0.00 and not
    // -0.00.
    if (digits.empty()) *this = {};
  }
};

/// Floats keep only the digits that their type is good for, so 0.1f + 0.2f shows as 0.3.
template <class Number>
Decimal ToDecimal(Number number, bool round_trip) {
  std::array<char, 64> buffer{};
  char* const first = buffer.data();
  char* const last = first + buffer.size();
  Decimal decimal{.negative = number < 0};
  if constexpr (std::is_integral_v<Number>) {
    decimal.digits = TrimStart({first, std::to_chars(first, last, number).ptr}, "-");
    decimal.point = static_cast<int>(decimal.digits.size());
  } else {
    // The precision of the scientific style leaves out the digit before the point, hence one less.
    const int precision = (std::is_same_v<Number, float> ? kFloatDigits : kDoubleDigits) - 1;
    const auto style = std::chars_format::scientific;
    const std::string_view text(first, round_trip ? std::to_chars(first, last, number, style).ptr
                                                  : std::to_chars(first, last, number, style, precision).ptr);
    const size_t exponent = text.find('e');
    decimal.digits = Replace(TrimStart(text.substr(0, exponent), "-"), ".", "");
    // `to_chars` puts the point after the first digit and `Decimal` before it: 1.25e+01 becomes
    // digits "125" with point 2.
    decimal.point = Parse<int32_t>(text.substr(exponent + 1)) + 1;
  }
  // Rounding to the full length changes no value; it strips trailing zeros and gives zero its one
  // form.
  decimal.Round(static_cast<int>(decimal.digits.size()));
  return decimal;
}

// How `Fixed` lays a number out: it rounds to `max_fraction` places and fills up to the two
// minimums with zeros.
struct Digits {
  int min_whole = 1;
  int min_fraction = 0;
  int max_fraction = 0;
  bool grouped = false;
};

std::string Fixed(Decimal number, Digits layout) {
  number.Round(number.point + layout.max_fraction);
  std::string text = number.negative ? "-" : "";
  // `place` counts down to 1 for the units. With `min_whole` 3, the number 5 reads indexes -2, -1
  // and 0 and gives "005". A comma follows places 4, 7 and so on, as in "1,234".
  for (int place = std::max(number.point, layout.min_whole); place > 0; --place) {
    text += number.DigitAt(number.point - place);
    if (layout.grouped && place > 1 && place % 3 == 1) text += ',';
  }
  const int fraction = std::max(layout.min_fraction, static_cast<int>(number.digits.size()) - number.point);
  if (fraction > 0) text += '.';
  for (int i = 0; i < fraction; ++i) text += number.DigitAt(number.point + i);
  return text;
}

std::string Scientific(Decimal number, Digits layout, char letter, int exponent_digits) {
  number.Round(layout.max_fraction + 1);
  // Taken after rounding, because a carry can raise it: 9.99 in E1 becomes 1.0E+001.
  const int exponent = number.digits.empty() ? 0 : number.point - 1;
  number.point = 1;
  return Fixed(number, layout) + letter + (exponent < 0 ? '-' : '+') +
         Fixed(ToDecimal(std::abs(exponent), false), {.min_whole = exponent_digits});
}

std::string General(Decimal number, int precision) {
  constexpr int kSmallestFixedPoint = -3;
  number.Round(precision);
  const Digits layout{.max_fraction = kMaxPrecision};
  // 0.0001 has point -3 and stays fixed, while 0.00001 becomes 1E-05. At the other end, 123456 in
  // G3 has point 6, above the precision, and becomes 1.23E+05.
  const bool fits = number.point >= kSmallestFixedPoint && number.point <= precision;
  return fits ? Fixed(number, layout) : Scientific(number, layout, 'E', 2);
}

/// A run of '0', '#', ',' and '.', with any text before and after it.
std::string ByPattern(Decimal number, std::string_view pattern) {
  const size_t first = pattern.find_first_of("0#.");
  if (first == pattern.npos) return std::string(pattern);
  const std::string_view run = pattern.substr(first, pattern.find_first_not_of("0#,.", first) - first);
  const std::string_view whole = run.substr(0, run.find('.'));
  const std::string_view fraction = run.substr(std::min(whole.size() + 1, run.size()));
  // Moving the point multiplies by 100; the sign itself stays as text, so 0.25 in "0%" gives
  // "25%".
  if (Contains(pattern, "%")) number.point += 2;

  // For "#,##0.0#" this gives one whole digit at least, one to two decimals and grouping, so
  // 1234.5 shows as 1,234.5. Without a '0' in the fraction, `rfind` returns npos and adding 1
  // wraps to 0.
  const Digits layout{.min_whole = static_cast<int>(std::ranges::count(whole, '0')),
                      .min_fraction = static_cast<int>(fraction.rfind('0') + 1),
                      .max_fraction = static_cast<int>(fraction.size()),
                      .grouped = Contains(whole, ",")};
  std::string text = Fixed(number, layout);
  // The leading text goes behind the minus sign: -5 in "$0" gives "-$5".
  text.insert(text.starts_with('-') ? 1 : 0, pattern.substr(0, first));
  return text.append(pattern.substr(first + run.size()));
}

std::string Hexadecimal(uint64_t bits, int width, bool upper_case) {
  std::array<char, kMaxPrecision + 1> buffer{};
  std::snprintf(buffer.data(), buffer.size(), upper_case ? "%0*lX" : "%0*lx", width, bits);
  return buffer.data();
}

template <class Number>
std::string FormatNumber(Number value, std::string_view format) {
  constexpr bool kIsInteger = std::is_integral_v<Number>;
  if constexpr (kIsInteger) {
    if (format.empty()) return std::to_string(value);
  } else if (!std::isfinite(value)) {
    return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
  }
  if (format.empty()) format = "G";

  const char letter = ToUpper(format.substr(0, 1))[0];
  // A standard format is one letter with at most two more characters, which must be digits.
  // Anything else is read as a pattern.
  const bool is_standard =
      letter >= 'A' && letter <= 'Z' && format.size() <= 3 && TrimStart(format.substr(1), "0123456789").empty();
  Decimal number = ToDecimal(value, is_standard && letter == 'R');
  if (!is_standard) return ByPattern(number, format);

  const Optional<int32_t> precision = TryParse<int32_t>(format.substr(1));
  const auto places = [&](int fallback, bool grouped) {
    // Equal minimum and maximum give an exact number of decimals: 1.5 in F3 is 1.500.
    return Digits{1, precision.value_or(fallback), precision.value_or(fallback), grouped};
  };
  // Integers get a precision above their longest digit count, so a plain G never rounds them or
  // switches to an exponent.
  const int natural = kIsInteger ? kMaxPrecision : std::is_same_v<Number, float> ? kFloatDigits : kDoubleDigits;
  switch (letter) {
    case 'F': return Fixed(number, places(2, false));
    case 'N': return Fixed(number, places(2, true));
    case 'P': number.point += 2; return Fixed(number, places(2, true)) + " %";
    case 'E': return Scientific(number, places(6, false), format[0], 3);
    case 'G': return General(number, precision.value_or(0) > 0 ? *precision : natural);
    // The shortest round-trip form can need more digits than `natural`; the maximum keeps them
    // all. The double 0.1 + 0.2 shows as 0.30000000000000004 here and as 0.3 in G.
    case 'R': return General(number, std::max(natural, static_cast<int>(number.digits.size())));
    default: break;
  }
  if constexpr (kIsInteger) {
    if (letter == 'D') return Fixed(number, {.min_whole = std::max(precision.value_or(1), 1)});
    // A small negative number shows as the 32 bits it most likely came from.
    const uint64_t bits = std::in_range<int32_t>(value) ? static_cast<uint32_t>(value) : value;
    // -1 in X gives FFFFFFFF, and 255 in x4 gives 00ff.
    if (letter == 'X') return Hexadecimal(bits, precision.value_or(1), format[0] == 'X');
  }
  throw FormatError(Format("\"{0}\" is not a format for this number", format));
}

void AppendPlaceholder(std::string& out, std::string_view placeholder, std::span<const FormatArg> args) {
  const size_t colon = placeholder.find(':');
  // The comma is looked for only before the colon, so "0,8:#,##0" has width 8 and keeps the comma
  // of its pattern.
  const std::string_view head = placeholder.substr(0, colon);
  const size_t comma = head.find(',');
  const Optional<uint32_t> index = TryParse<uint32_t>(head.substr(0, comma));
  // A missing width counts as 0, while one that does not parse stays absent and throws below.
  const Optional<int32_t> width = comma == head.npos ? 0 : TryParse<int32_t>(head.substr(comma + 1));
  if (!index || *index >= args.size() || !width || *width < -kMaxWidth || *width > kMaxWidth) {
    throw FormatError("the placeholder {" + std::string(placeholder) + "} is malformed or has no argument");
  }

  const size_t start = out.size();
  args[*index].AppendTo(out, colon == placeholder.npos ? "" : placeholder.substr(colon + 1));
  if (*width == 0) return;
  // Counts UTF-16 units of the text just appended, not bytes. "ab" gets four spaces in front for
  // width 6 and four behind for -6; longer text is not cut.
  const int padding = std::abs(*width) - Utf16Length(std::string_view(out).substr(start));
  if (padding > 0) out.insert(*width > 0 ? start : out.size(), padding, ' ');
}

}  // namespace

// Only numbers and dates heed the format; text, which includes booleans, is appended as it is.
void FormatArg::AppendTo(std::string& out, std::string_view format) const {
  std::visit([&]<class T>(const T& value) {
    if constexpr (std::is_arithmetic_v<T>) {
      out += FormatNumber(value, format);
    } else if constexpr (std::is_same_v<T, DateTime>) {
      out += format.empty() ? value.ToString() : value.ToString(format);
    } else {
      out += value;
    }
  }, _value);
}

void FormatArg::SetValue(const Value& value) {
  switch (value.GetKind()) {
    case Value::Kind::kInt32:
    case Value::Kind::kInt64: _value = value.To<int64_t>(); break;
    case Value::Kind::kFloat: _value = value.To<float>(); break;
    case Value::Kind::kDouble: _value = value.To<double>(); break;
    // These kinds become text here, so a number format in the placeholder has no effect on them.
    default: _value = value.ToString(); break;
  }
}

void FormatArg::SetNumbers(std::span<const float> numbers) { _value = "(" + Join(numbers, ", ") + ")"; }

std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  AppendFormatList(out, format, args);
  return out;
}

// `out` must not own the text that `format` or `args` refer to, since growing it may move that
// text. When a placeholder throws, what was appended before it stays in `out`.
void AppendFormatList(std::string& out, std::string_view format, std::span<const FormatArg> args) {
  for (std::string_view rest = format; true;) {
    const size_t brace = rest.find_first_of("{}");
    out += rest.substr(0, brace);
    if (brace == rest.npos) return;
    rest.remove_prefix(brace);

    if (rest.starts_with("{{") || rest.starts_with("}}")) {
      out += rest.front();
      rest.remove_prefix(2);
      continue;
    }
    const size_t close = rest.find('}');
    // A `close` of 0 is a single '}' with no opening brace before it.
    if (close == 0 || close == rest.npos) throw FormatError("unmatched brace in \"" + std::string(format) + "\"");
    AppendPlaceholder(out, rest.substr(1, close - 1), args);
    rest.remove_prefix(close + 1);
  }
}

// Defines the constructors that the header declares as `extern template`, from the same type list.
// The `Format` instantiations below must be kept in step with the header by hand.
#define DRAVIK_FORMAT_ARG_HERE(T) template FormatArg::FormatArg(T const&);
DRAVIK_FORMAT_ARG_TYPES(DRAVIK_FORMAT_ARG_HERE)
#undef DRAVIK_FORMAT_ARG_HERE
template std::string Format(std::string_view format, const int32_t&);
template std::string Format(std::string_view format, const std::string&);
template std::string Format(std::string_view format, const std::string_view&);

std::string ToText(const FormatArg& value, std::string_view format) {
  std::string text;
  value.AppendTo(text, format);
  return text;
}

}  // namespace dravik
