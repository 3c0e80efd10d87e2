#pragma once

#include "base/base.h"

/// Named enumerations from text.
namespace dravik::EnumUtils {

/// A name in any letter case, a comma-separated list of names to combine, or a number. Anything else is absent, and
/// is logged unless it is empty.
Optional<int32_t> ParseValue(const EnumInfo& info, std::string_view str);

template <NamedEnum T>
T Parse(std::string_view str, T def_value = {}) {
  return static_cast<T>(ParseValue(DescribeEnum(def_value), str).value_or(ToInt(def_value)));
}

/// In the order of the values.
void GetNameAndValues(const EnumInfo& info, Array<std::string>& names, Array<int32_t>& values);

}  // namespace dravik::EnumUtils
