#pragma once

#include "util/collections/string_dict_utils.h"

namespace dravik {

/// A key=value file that is read on first use, changed in memory, and written back only when something changed.
class IniFile : public Object {
 public:
  explicit IniFile(Files::Path pathname) : _pathname(std::move(pathname)) {}

  /// A file that is missing or cannot be read gives no settings.
  void Load();
  /// Throws `IoError`, also in place of overwriting a file that `Load` could not read.
  void Save();

  Optional<std::string> Get(std::string_view key);
  /// An empty value removes the key. False when the key holds this value already.
  bool Add(std::string_view key, std::string_view value);
  /// Removes the key and those that continue it with "." or "=". Whether there were any.
  bool RemoveAll(std::string_view key_basename);

 private:
  StringDict& Entries();

  Files::Path _pathname;
  Optional<StringDict> _config;
  bool _changed = false;
  bool _unreadable = false;
};

}  // namespace dravik
