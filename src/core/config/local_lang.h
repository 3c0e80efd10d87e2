#pragma once

#include "base/base.h"

/// The texts shipped inside the application, for what is shown before the language tables are downloaded.
namespace dravik::LocalLang {

/// Loads the table of `BuilderConfig::lang_id`. A missing one is logged and leaves the old table in place.
void Load();

/// A missing id is logged and comes back in braces.
std::string GetString(std::string_view id);
std::string GetStringList(std::string_view id, std::span<const FormatArg> args);

template <class... Args>
  requires(sizeof...(Args) > 0)
std::string GetString(std::string_view id, const Args&... args) {
  return GetStringList(id, FormatArgs(std::array{FormatArg(args)...}));
}

}  // namespace dravik::LocalLang
