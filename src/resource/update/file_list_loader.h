#pragma once

#include "resource/files/file_info.h"

namespace dravik {

class LocalIniFile;
class RemoteIniFile;

/// Reads one file list: the package's, or a content server's, which is fetched only when its version has changed.
class FileListLoader : public Object {
 public:
  /// Leaves `FileDict` absent when there is no such list.
  void LoadLocalFile(const std::string& file_path, const std::string& file_name, std::string_view skip_prefix = {});
  /// Takes the copy on this device if it is current, else `filelist_data`, else the first sound list that a content
  /// server delivers. It ends with either `FileDict` or `Error`. A list that was fetched is not yet saved.
  Routine LoadRemoteFilelist(Ref<RemoteIniFile> remote_vi, Ref<LocalIniFile> local_vi, std::string dir_name,
                             std::string skip_prefix, Optional<Bytes> filelist_data);
  /// Makes a fetched list the current one, once every file that it names is here: until then the copy of the last
  /// list stays current, so that a list that lies about a file is fetched again by the next update instead of being
  /// believed for as long as its version is announced. False, with `Error` set, when it cannot be saved.
  bool SaveAsCurrent();

  /// The language tag of a list's name.
  static std::string GetNameFormat(std::string_view lang_id);
  static std::string GetFilename();
  static std::string GetVerName();
  /// What a directory's list is called in the local asset folder and in the local version file.
  static std::string GetLocalName(std::string_view dir_name);
  static std::string AssetbundlesUrl(std::string_view cdn_url, std::string_view path_name);
  static std::string GetListUrl(std::string_view cdn_url, std::string_view dir_name, std::string_view version);
  /// A plain list as it is, a packed one unpacked; absent when that fails.
  static Optional<Bytes> DecompressFilelist(Bytes bytes);

  std::string Error;
  Optional<FileList> FileDict;

 private:
  bool TryParse(std::string_view dir_name, ByteView text, std::string_view skip_prefix);

  /// A fetched list, with where and under which version it is to be saved.
  struct Fetched {
    Ref<LocalIniFile> local_vi;
    std::string name;
    std::string version;
    Bytes text;
    /// What to record of its way: "1" for one that nothing vouches for, "0" for a verified one after such, or nothing.
    std::string unverified;
  };
  Optional<Fetched> _fetched;
};

namespace resource {

/// Fetches the text of one list, by language and texture quality, from one address with a backup IP.
class FileListLoader : public Object {
 public:
  FileListLoader(Ref<RemoteIniFile> remote_vi, Ref<LocalIniFile> local_vi, std::string base_url, std::string backup_ip,
                 std::string_view lang_id, int tex_quality);

  Routine LoadFileList();

  /// Where the copy on this device is.
  std::string Pathname() const;
  bool HasError() const { return !_error.empty(); }
  const std::string& Error() const { return _error; }
  const Optional<Bytes>& Data() const { return _data; }

 private:
  Ref<RemoteIniFile> _remote_vi;
  Ref<LocalIniFile> _local_vi;
  std::string _base_url;
  std::string _backup_ip;
  std::string _flist_name;
  std::string _fname;
  Optional<Bytes> _data;
  std::string _error;
};

}  // namespace resource
}  // namespace dravik
