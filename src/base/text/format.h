#pragma once

#include <glm/gtc/type_ptr.hpp>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "base/math/date_time.h"
#include "base/math/geometry.h"
#include "base/text/enum.h"

namespace dravik {

class Value;

/// One argument of `Format`: a number, text, date, vector, enumerator, exception, `Value`, a reference or
/// optional field (absent gives ""), or anything with `ToString()`. It may refer to text that it was given.
class FormatArg {
 public:
  template <class T>
  FormatArg(const T& value);

  /// Appends the text that the part after the colon of a placeholder asks for.
  void AppendTo(std::string& out, std::string_view format) const;
  /// The text it was given, or null when it holds something else.
  const std::string_view* GivenText() const { return std::get_if<std::string_view>(&_value); }

 private:
  template <class T>
  void Set(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      _value = std::string_view(value ? "True" : "False");
    } else if constexpr (std::is_same_v<T, char>) {
      _value = std::string(1, value);
    } else if constexpr (std::is_integral_v<T>) {
      _value = std::conditional_t<std::is_signed_v<T>, int64_t, uint64_t>{value};
    } else if constexpr (std::is_floating_point_v<T> || std::is_same_v<T, DateTime>) {
      _value = value;
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      _value = std::string_view(value);
    } else if constexpr (NamedEnum<T>) {
      _value = EnumName(value);
    } else if constexpr (std::is_enum_v<T>) {
      Set(ToInt(value));
    } else if constexpr (std::is_same_v<T, Value>) {
      SetValue(value);
    } else if constexpr (std::is_base_of_v<std::exception, T>) {
      _value = Describe(value);
    } else if constexpr (requires { value.has_value(); }) {
      if (value.has_value()) Set(*value);
    } else if constexpr (requires { value.object(); }) {
      if (value) _value = value.object()->ToString();
    } else if constexpr (requires { glm::value_ptr(value); }) {
      SetNumbers({glm::value_ptr(value), static_cast<size_t>(T::length())});
    } else {
      _value = value.ToString();
    }
  }
  void SetValue(const Value& value);
  void SetNumbers(std::span<const float> numbers);

  std::variant<std::string_view, std::string, int64_t, uint64_t, float, double, DateTime> _value;
};

template <class T>
FormatArg::FormatArg(const T& value) {
  Set(value);
}

// The arguments that most calls pass are converted in format.cpp, and not again in every file that formats one.
#define DRAVIK_FORMAT_ARG_TYPES(X) \
  X(bool)                          \
  X(char)                          \
  X(int8_t)                        \
  X(uint8_t)                       \
  X(int16_t)                       \
  X(uint16_t)                      \
  X(int32_t)                       \
  X(uint32_t)                      \
  X(int64_t)                       \
  X(uint64_t)                      \
  X(float)                         \
  X(double)                        \
  X(DateTime)                      \
  X(std::string)                   \
  X(std::string_view)              \
  X(const char*)
#define DRAVIK_FORMAT_ARG_ELSEWHERE(T) extern template FormatArg::FormatArg(T const&);
DRAVIK_FORMAT_ARG_TYPES(DRAVIK_FORMAT_ARG_ELSEWHERE)
#undef DRAVIK_FORMAT_ARG_ELSEWHERE

/// A variadic caller's arguments as the list that the functions below take.
inline std::span<const FormatArg> FormatArgs(const FormatArg* args, size_t count) { return {args, count}; }
template <size_t kCount>
std::span<const FormatArg> FormatArgs(const std::array<FormatArg, kCount>& args) {
  return FormatArgs(args.data(), kCount);
}

/// `Format` for arguments that are only known at run time.
std::string FormatList(std::string_view format, std::span<const FormatArg> args);
/// The same, appended to `out`: a caller that keeps its string allocates nothing once it is large enough.
void AppendFormatList(std::string& out, std::string_view format, std::span<const FormatArg> args);

/// Fills the placeholders `{index[,width][:format]}`; `{{` and `}}` stand for braces. The result never depends
/// on the locale. A malformed placeholder or a missing argument throws `FormatError`.
///
///     D2 X2 F3 N0 P1 E2 G R     padded decimal, hex, fixed, grouped, percent, exponent, general, round trip
///     000.000  0.##  #,##0  0%  digit patterns
///     yyyy-MM-dd HH:mm          dates, as `DateTime::ToString`
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  return FormatList(format, FormatArgs(list));
}
extern template std::string Format(std::string_view format, const int32_t&);
extern template std::string Format(std::string_view format, const std::string&);
extern template std::string Format(std::string_view format, const std::string_view&);

/// One value as text, as the placeholder `{0:format}` would give it.
std::string ToText(const FormatArg& value, std::string_view format = {});

template <class Range>
std::string Join(const Range& items, std::string_view separator) {
  std::string text;
  bool first = true;
  for (const auto& item : items) {
    if (!std::exchange(first, false)) text += separator;
    FormatArg(item).AppendTo(text, {});
  }
  return text;
}

}  // namespace dravik
