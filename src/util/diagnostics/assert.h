/*
 * Turns a failed condition into an exception whose text is formatted only after the check has
 * failed; `NotNull` ends in `NullError`, while the other checks go through `Throw` to `Error`.
 */
#pragma once

#include "core/log/log.h"

/// Checks that throw in every build.
namespace dravik::Assert {

[[noreturn]] void Throw(std::string_view format, const auto&... args) { throw Error(LogText(format, args...)); }

void True(bool holds, std::string_view format = "", const auto&... args) {
  if (!holds) Throw(format, args...);
}

void NotEmpty(std::string_view text, std::string_view format, const auto&... args) {
  True(!text.empty(), format, args...);
}

void NotNull(const auto& object, std::string_view format = "", const auto&... args) {
  if (!object) throw NullError(LogText(format, args...));
}

}  // namespace dravik::Assert
