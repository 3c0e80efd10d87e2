#pragma once

#include "util/collections/string_dict_utils.h"

namespace dravik {

/// The versions of the file lists that are stored on this device.
class LocalIniFile : public Object {
 public:
  /// The file is "version.txt" inside `folder`.
  explicit LocalIniFile(const Files::Path& folder);

  const std::string& Pathname() const { return _pathname; }
  /// Empty when there is no such entry.
  std::string GetValue(std::string_view key) const { return _dict.Get(key); }
  void SetValue(std::string_view key, std::string value, bool save);
  /// Throws `IoError`.
  void Save() const;

  std::string GetFlistVer(std::string_view name) const { return GetValue(name); }
  void SetFlistVer(std::string_view name, std::string value) { SetValue(name, std::move(value), true); }
  std::string GetDllVer() const { return GetValue("dll"); }
  void SetDllVer(std::string value) { SetValue("dll", std::move(value), true); }
  std::string Dump(std::string_view title) const;

 private:
  std::string _pathname;
  StringDict _dict;
};

/// The versions that the platform's configuration announces for one content directory.
class RemoteIniFile : public Object {
 public:
  RemoteIniFile(std::string dir_name, std::string_view os_name, const StringDict& config);

  const std::string& DirName() const { return _dir_name; }
  /// The configuration has no entry for the directory.
  bool HasError() const { return !_error.empty(); }
  const std::string& Error() const { return _error; }

  /// Empty when there is no such entry.
  std::string GetValue(std::string_view key) const { return _dict.Get(key); }
  std::string GetFlistVer() const { return GetValue("flist"); }
  std::string GetDllVer() const { return GetValue("dll"); }
  std::string Dump(std::string_view title) const;

 private:
  std::string _dir_name;
  std::string _error;
  StringDict _dict;
};

}  // namespace dravik
