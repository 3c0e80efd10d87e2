#pragma once

#include "resource/files/file_info.h"

namespace dravik {

class CacheLoader;

/// Which files of the remote lists have a current local copy ("cached") and which must be downloaded ("lost").
namespace CacheManager {

/// Starts afresh over the local asset folder.
void Init(std::string asset_path);
/// A second source of current copies, after the local asset folder.
void SetExtraFileList(FileList filelist);
/// Sorts the files of one more remote list into cached and lost.
void BuildCacheInfo(const FileList& remote_filelist);

bool IsCached(std::string_view rel_pathname);
bool IsLosted(std::string_view rel_pathname);
int CachedNum();
int LostedNum();
/// The lost files up to a resource version (0 for any) that `ignore` does not exclude, in list order.
FileInfos GetLostedFiles(uint32_t res_ver, const Callback<bool(const Ref<FileInfo>&)>& ignore = nullptr);
/// A run over those files that still needs its addresses; null if there are none.
Ref<CacheLoader> GetCacheLoader(uint32_t res_ver);
/// Empty, with an error in the log, for a file that is not cached.
std::string GetCachedUrl(std::string_view rel_pathname);

/// Stores a downloaded file, unless another run has done so.
bool UpdateToCache(std::string_view rel_pathname, ByteView bytes, std::string& error);
/// Makes the next update fetch the file again.
void InvalidCache(const Ref<FileInfo>& info);
void RemoveExpiredFiles();
void DumpLostRes(std::string_view title);

}  // namespace CacheManager
}  // namespace dravik
