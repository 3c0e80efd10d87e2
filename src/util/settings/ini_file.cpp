#include "util/settings/ini_file.h"

#include "data/text/text_parser.h"
#include "util/bytes/byte_utils.h"

namespace dravik {

void IniFile::Load() {
  _config.emplace();
  _changed = false;
  _unreadable = false;
  try {
    _config = TextParser::ParseIni(ByteUtils::DecodeText(Files::ReadBytes(_pathname)));
  } catch (const IoError&) {
    _unreadable = Files::Exists(_pathname);
  }
}

void IniFile::Save() {
  if (!_changed) return;
  if (_unreadable) throw IoError(Format("will not replace {0}, which could not be read", _pathname.native()));
  Files::Write(_pathname, TextParser::SaveIni(*_config));
}

Optional<std::string> IniFile::Get(std::string_view key) {
  if (const std::string* value = Entries().Find(key)) return *value;
  return std::nullopt;
}

bool IniFile::Add(std::string_view key, std::string_view value) {
  const std::string* current = Entries().Find(key);
  if (current && *current == value) return false;
  if (value.empty()) {
    Entries().Remove(key);
  } else {
    Entries().Set(key, std::string(value));
  }
  _changed = true;
  return true;
}

bool IniFile::RemoveAll(std::string_view key_basename) {
  bool removed = false;
  for (const std::string& key : Entries().Keys()) {
    if (!key.starts_with(key_basename)) continue;
    const std::string_view rest = std::string_view(key).substr(key_basename.size());
    if (rest.empty() || rest.starts_with('.') || rest.starts_with('=')) removed |= Entries().Remove(key);
  }
  _changed |= removed;
  return removed;
}

StringDict& IniFile::Entries() {
  if (!_config) Load();
  return *_config;
}

}  // namespace dravik
