#pragma once

#include "resource/files/file_map.h"

/// The one file map of the process, and reading the files that it lists from this device or from the package.
namespace dravik::FileManager {

/// The platform SDK's access to the package, by the name "local_assets/" + path.
inline Callback<Optional<Bytes>(const std::string&)> GetBytesHandler;
inline Callback<bool(const std::string&)> IsFileExistHandler;

/// A later list's files override an earlier one's.
void AddFileList(const FileList& list);
void AddFileMap(FileMap map);
const FileMap& GetFileList();
/// Drops every file list and both handlers, as a new process starts.
void ForgetAll();
/// Null, with an error in the log, for a name that no list holds.
Ref<FileInfo> FindFileInfo(std::string_view name);
bool HasFileInfo(std::string_view name);
/// Makes the files of a later resource version than the server's unreadable. `res_ver2` is `res_ver`, packed.
void RemoveUnusedFiles(std::string_view res_ver, uint32_t res_ver2);

/// The address of the file's copy on this device or in the package; empty if it has yet to be downloaded.
std::string GetDownloadUrl(const Ref<FileInfo>& info);
/// The path that a bundle is opened from; empty without a copy.
std::string GetDeskPathname(const Ref<FileInfo>& info);
std::string GetDeskPathname(std::string_view res_name);

bool IsFileExist(std::string_view url, std::string_view rel_pathname);
/// The bytes as they are stored.
Optional<Bytes> ReadAllBytes(std::string_view url, std::string_view rel_pathname, bool raise_error);
/// The decoded content.
Optional<Bytes> ReadAllBytes(const Ref<FileInfo>& info);
Optional<std::string> ReadAllText(const Ref<FileInfo>& info);
Optional<std::string> ReadAllText(std::string_view name);

/// Unpacks a packed file. One that cannot be unpacked throws, and is fetched again by the next update.
Bytes DecodeBytes(Bytes bytes, const Ref<FileInfo>& info);
/// The same, a block a frame.
Routine DecodeBytesAsync(Bytes bytes, Ref<FileInfo> info, Action<Bytes> ret);

bool IsAssetBundle(std::string_view ext);
bool IsCompress(std::string_view ext);
/// Both answers for the last extension of a path.
void IsAssetBundle(std::string_view pathname, bool& is_ab, bool& is_compress);
bool IsValidUrl(std::string_view url);

}  // namespace dravik::FileManager
