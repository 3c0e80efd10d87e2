#include "resource/update/version_files.h"

#include "core/log/log.h"
#include "data/text/text_parser.h"

namespace dravik {
namespace {

std::string DumpEntries(const StringDict& dict) {
  std::string text = "  dict:\n";
  for (const auto& [key, value] : dict) text += Format("    {0} = {1}\n", key, value);
  return text;
}

}  // namespace

// Inside the folder rather than its name and "version.txt" run together: a data folder given at start would have had
// its versions written beside it, outside the game's own files.
LocalIniFile::LocalIniFile(const Files::Path& folder) : _pathname((folder / "version.txt").string()) {
  if (Files::Exists(_pathname)) _dict = TextParser::ParseIni(Files::ReadText(_pathname));
}

void LocalIniFile::SetValue(std::string_view key, std::string value, bool save) {
  _dict.Set(key, std::move(value));
  if (save) Save();
}

void LocalIniFile::Save() const { Files::Write(_pathname, TextParser::SaveIni(_dict)); }

std::string LocalIniFile::Dump(std::string_view title) const {
  return Format("{0}\n  pathname: {1}\n{2}", title, _pathname, DumpEntries(_dict));
}

RemoteIniFile::RemoteIniFile(std::string dir_name, std::string_view os_name, const StringDict& config)
    : _dir_name(std::move(dir_name)) {
  const std::string key = Format("[version]{0}/{1}", _dir_name, os_name);
  if (const std::string* entry = config.Find(key)) {
    _dict = TextParser::ParseUrl(*entry);
  } else {
    _error = Format("cant get config! key:{0}, value:{1}", key, "");
    Log::LogError(_error);
  }
}

std::string RemoteIniFile::Dump(std::string_view title) const {
  return Format("{0}\n  dir: {1}\n{2}", title, _dir_name, DumpEntries(_dict));
}

}  // namespace dravik
