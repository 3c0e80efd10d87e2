/*
 * Passes the game's text requests to the manager in `BaseMM::localize`, which has to exist before
 * the first call. `GetStringList` and `AppendStringList` turn a format error into a log line, so a
 * bad table entry costs one text and not the caller's whole operation.
 */
#include "resource/lang/lang.h"

#include "core/config/builder_config.h"
#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "resource/lang/localization_manager.h"

namespace dravik::Lang {

std::string GetString(std::string_view id) { return BaseMM::localize->GetString(id); }

std::string GetStringList(std::string_view id, std::span<const FormatArg> args) {
  try {
    return BaseMM::localize->GetString(id, args);
  } catch (const FormatError&) {
    Log::LogError("lang.txt error, id {0}, lang_id {1}", id, BuilderConfig::lang_id);
    return {};
  }
}

void AppendStringList(std::string& out, std::string_view id, std::span<const FormatArg> args) {
  // Formatting may have appended half a text before it throws; cutting back to this length leaves
  // `out` with just what the caller had in it.
  const size_t before = out.size();
  try {
    BaseMM::localize->AppendString(out, id, args);
  } catch (const FormatError&) {
    out.resize(before);
    Log::LogError("lang.txt error, id {0}, lang_id {1}", id, BuilderConfig::lang_id);
  }
}

std::string FindError(int32_t id) { return BaseMM::localize->GetError(id); }

std::string FindErrorList(int32_t id, std::span<const FormatArg> args) { return BaseMM::localize->GetError(id, args); }

bool Contains(std::string_view id) { return BaseMM::localize->Contains(id); }

Array<std::string> FilterId(std::string_view prefix) { return BaseMM::localize->FilterId(prefix); }

}  // namespace dravik::Lang
