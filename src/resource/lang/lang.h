#pragma once

#include "base/base.h"

/// The game's texts by key, and the messages of the server's error ids. What is missing shows as its key in braces.
namespace dravik::Lang {

std::string GetString(std::string_view id);
/// A text that does not fit the arguments is logged and gives "".
std::string GetStringList(std::string_view id, std::span<const FormatArg> args);
template <class... Args>
  requires(sizeof...(Args) > 0)
std::string GetString(std::string_view id, const Args&... args) {
  return GetStringList(id, FormatArgs(std::array{FormatArg(args)...}));
}

/// `GetString` appended to `out`, for a text written again and again into the same string.
void AppendStringList(std::string& out, std::string_view id, std::span<const FormatArg> args);
template <class... Args>
  requires(sizeof...(Args) > 0)
void AppendString(std::string& out, std::string_view id, const Args&... args) {
  AppendStringList(out, id, FormatArgs(std::array{FormatArg(args)...}));
}

std::string FindError(int32_t id);
std::string FindErrorList(int32_t id, std::span<const FormatArg> args);
template <class... Args>
  requires(sizeof...(Args) > 0)
std::string FindError(int32_t id, const Args&... args) {
  return FindErrorList(id, FormatArgs(std::array{FormatArg(args)...}));
}

bool Contains(std::string_view id);
/// The keys that begin with the prefix, in table order.
Array<std::string> FilterId(std::string_view prefix);

}  // namespace dravik::Lang
