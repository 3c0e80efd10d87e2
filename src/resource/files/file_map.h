#pragma once

#include "resource/files/file_info.h"

namespace dravik {

/// Resolves the names by which the game asks for files: "ui/login--len.ab" is also found as "ui/login.ab",
/// "login.ab" and "login".
class FileMap {
 public:
  FileMap() = default;
  /// Within one list the first record wins a short name; the clashes are logged as one error.
  explicit FileMap(const FileList& list);

  /// The other map's records win every name.
  void Merge(const FileMap& other);
  Ref<FileInfo> GetFileInfo(std::string_view name, bool raise_error) const;
  /// The record keeps its short names.
  void Remove(std::string_view rel_pathname) { _rel_pathname_map.Remove(rel_pathname); }

  FileInfos FindFiles(std::string_view prefix) const;
  FileInfos GetAllFiles() const { return _rel_pathname_map.Values(); }
  int Count() const { return _rel_pathname_map.size(); }
  void Dump() const;

  static void Init(std::string lang_id, int tex_quality);
  static inline std::string LangId;
  static inline int TexQuality = 0;
  /// The name of the list for that language and quality.
  static inline std::string Filename;

 private:
  FileList _rel_pathname_map;
  /// By path without the format tag.
  FileList _uni_pathname_map;
  FileList _fname_map;
  FileList _basename_map;
};

}  // namespace dravik
