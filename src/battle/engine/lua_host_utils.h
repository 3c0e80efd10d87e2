#pragma once

#include "base/base.h"

namespace dravik {

class LuaState;

/// The fight scripts' folder, and all that the scripts can ask of the client.
namespace LuaHostUtils {

/// File names in ascending order, with their last write times as text.
using FileTimes = std::map<std::string, std::string>;
using CsvCache = OrderedMap<std::string, std::string>;

/// Ends with "/".
std::string GetLuaPath();
/// The "*.gz" files directly in the folder. None when it is missing or lies outside the script folder.
FileTimes getAllLuaFileCompressed(std::string_view path);
/// The same for "*.lua".
FileTimes getAllLuaFile(std::string_view path);
void LuaLogError(std::string_view word);

/// Gives the scripts the global "LuaHostUtils": the functions above, and `getCsvData(name)`, a table whose entry 1 is
/// that table's text. The cache must outlive the state.
void Register(LuaState& state, const CsvCache& csv_cache);

}  // namespace LuaHostUtils
}  // namespace dravik
