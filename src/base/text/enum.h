#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "base/collections/array.h"
#include "base/objects/optional.h"

namespace dravik {

/// The names and values of one enumeration.
class EnumInfo {
 public:
  struct Member {
    std::string_view name;
    int32_t value;
  };

  /// `declaration` is the enumerator list as source text, and outlives this object.
  EnumInfo(std::string_view name, std::string_view declaration);

  std::string_view Name() const { return _name; }
  const Array<Member>& Members() const { return _members; }
  bool IsDefined(int32_t value) const { return _name_by_value.contains(value); }
  /// The first name with the value, or the number as text.
  std::string NameOf(int32_t value) const;
  Optional<int32_t> ValueOf(std::string_view name) const;

 private:
  std::string_view _name;
  Array<Member> _members;
  std::unordered_map<int32_t, std::string_view> _name_by_value;
  std::unordered_map<std::string_view, int32_t> _value_by_name;
};

/// Declares an `enum class` that knows its names, at namespace scope. A value is an integer literal or an
/// earlier name.
///
///     NAMED_ENUM(RestartType, None = 0, ChangeAccount = 1, ChangeServer = 2);
#define NAMED_ENUM(Name, ...)                                            \
  enum class Name : int32_t { __VA_ARGS__ };                             \
  [[maybe_unused]] inline const ::dravik::EnumInfo& DescribeEnum(Name) { \
    static const ::dravik::EnumInfo info(#Name, #__VA_ARGS__);           \
    return info;                                                         \
  }                                                                      \
  static_assert(true)

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { DescribeEnum(value); };

template <NamedEnum E>
std::string EnumName(E value) {
  return DescribeEnum(value).NameOf(static_cast<int32_t>(value));
}

template <NamedEnum E>
Optional<E> ParseEnum(std::string_view name) {
  const Optional<int32_t> value = DescribeEnum(E{}).ValueOf(name);
  if (!value) return std::nullopt;
  return static_cast<E>(*value);
}

template <class E>
  requires std::is_enum_v<E>
constexpr auto ToInt(E value) {
  return static_cast<std::underlying_type_t<E>>(value);
}

}  // namespace dravik
