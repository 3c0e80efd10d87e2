#pragma once

#include "core/module/control_base.h"
#include "util/collections/string_dict_utils.h"

namespace dravik {

/// One row of the table of the server's error ids.
struct ErrorUnit {
  int32_t errcode = 0;
  /// A format text.
  std::string msg;
  int32_t type = 0;
};

/// The language table and the error table, which are only ever added to. The game asks through `Lang`.
class LocalizationManager : public ControlBase {
 public:
  static constexpr std::string_view USER = "LocalizationManager";

  /// Loads "base_lang.txt".
  Routine InitShareLang();
  /// Loads "lang.txt", "game_ui.txt" and "error.txt".
  Routine InitPrivateLang();
  /// A key that is already there takes the new text.
  void AddTexts(const StringDict& texts);
  /// An id that is already there keeps its message.
  void AddErrors(const Array<ErrorUnit>& errors);

  std::string GetString(std::string_view id) const;
  /// Throws `FormatError` when the text does not fit the arguments.
  std::string GetString(std::string_view id, std::span<const FormatArg> args) const;
  /// The same, appended to `out`.
  void AppendString(std::string& out, std::string_view id, std::span<const FormatArg> args) const;
  std::string GetError(int32_t id) const;
  std::string GetError(int32_t id, std::span<const FormatArg> args) const;

  bool Contains(std::string_view id) const { return _dict.Contains(id); }
  bool Contains(int32_t err_code) const { return _error.Contains(err_code); }
  Array<std::string> FilterId(std::string_view prefix) const;

 private:
  Routine LoadFiles(Array<std::string> names);

  StringDict _dict;
  OrderedMap<int32_t, ErrorUnit> _error;
};

}  // namespace dravik
