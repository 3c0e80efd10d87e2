#pragma once

#include "resource/files/file_info.h"

/// The folder of downloaded copies and its list, "filelist.txt". The list is a log: every save and invalidation
/// appends a line, and a path's last line counts.
namespace dravik::LocalAssetManager {

/// `asset_path` ends with "/". A list that is missing or broken loads as an empty one.
void Load(std::string asset_path);
const std::string& AssetPath();
/// Why the last `Load` found no list; empty if it did.
const std::string& LastError();
/// Drops the folder and its list, as a new process starts. Nothing is written.
void ForgetAll();

/// Null when there is no copy.
Ref<FileInfo> GetInfo(std::string_view rel_pathname);
std::string GetAssetPathname(std::string_view rel_pathname);

/// Writes the copy, then its line. On success the record points to the copy, for all its holders.
bool SaveFile(const Ref<FileInfo>& info, ByteView bytes);
/// Makes the next update fetch the file again.
void InvalidFile(const Ref<FileInfo>& info);
/// Deletes the copies that no remote list has confirmed, and compacts the list.
void RemoveExpiredFiles();

/// Invalidates the copies that are missing or of the wrong size, and counts them in `InValidNumber`.
Routine CheckFileValid();
inline int InValidNumber = 0;
/// Logs the missing copies, from a thread of its own.
void CheckFileExist();

}  // namespace dravik::LocalAssetManager
