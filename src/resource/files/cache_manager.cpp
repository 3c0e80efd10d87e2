/*
 * Sorts the files of remote lists into two maps, cached and lost, by comparing each with the local
 * asset folder and an extra list. BuildCacheInfo fills both maps, GetLostedFiles and
 * GetCacheLoader hand out what is still to be fetched, and UpdateToCache moves a file across once
 * its bytes are on disk. The maps are shared by the whole process and last until the next Init.
 */
#include "resource/files/cache_manager.h"

#include "core/log/log.h"
#include "resource/files/file_manager.h"
#include "resource/files/local_asset_manager.h"
#include "resource/web/cache_loader.h"

namespace dravik::CacheManager {
namespace {

FileList g_cached_map;
/// A stored file's entry turns null: removing it would take time linear in the number of files.
FileList g_losted_map;
FileList g_extra_filelist;

// The asset folder is asked first, so its copy wins when both sources match. A copy with another
// version or size counts as none.
Ref<FileInfo> FindCurrentCopy(const FileInfo& remote) {
  for (const Ref<FileInfo>& local :
       {LocalAssetManager::GetInfo(remote.rel_pathname), g_extra_filelist.Get(remote.rel_pathname)}) {
    if (local && local->IsVersionMatch(remote)) return local;
  }
  return nullptr;
}

}  // namespace

// Also empties the extra list, so SetExtraFileList has to come after this and before
// BuildCacheInfo, which reads it.
void Init(std::string asset_path) {
  g_cached_map.clear();
  g_losted_map.clear();
  g_extra_filelist.clear();
  LocalAssetManager::Load(std::move(asset_path));
}

void SetExtraFileList(FileList filelist) { g_extra_filelist = std::move(filelist); }

void BuildCacheInfo(const FileList& remote_filelist) {
  for (const auto& [path, remote] : remote_filelist) {
    if (const Ref<FileInfo> local = FindCurrentCopy(*remote)) {
      local->cache_valid = true;
      // The local record goes in, not the remote one, so that GetCachedUrl builds its address from
      // the local folder.
      g_cached_map.Set(path, local);
    } else {
      g_losted_map.Set(path, remote);
    }
  }
}

bool IsCached(std::string_view rel_pathname) { return g_cached_map.Contains(rel_pathname); }

bool IsLosted(std::string_view rel_pathname) { return g_losted_map.Get(rel_pathname) != nullptr; }

int CachedNum() { return g_cached_map.size(); }

// The map's own size would still count stored files, whose entries are null.
int LostedNum() { return GetLostedFiles(0).size(); }

FileInfos GetLostedFiles(uint32_t res_ver, const Callback<bool(const Ref<FileInfo>&)>& ignore) {
  FileInfos lost;
  for (const auto& [path, info] : g_losted_map) {
    // With `res_ver` 0x01020000, a file needed from 0x01030000 is left out; a file whose own
    // number is 0 passes for any request.
    if (info && (res_ver == 0 || info->res_ver <= res_ver) && !ignore(info)) lost.push_back(info);
  }
  return lost;
}

Ref<CacheLoader> GetCacheLoader(uint32_t res_ver) {
  FileInfos lost = GetLostedFiles(res_ver);
  return lost.empty() ? nullptr : New<CacheLoader>(std::move(lost));
}

std::string GetCachedUrl(std::string_view rel_pathname) {
  if (const Ref<FileInfo> info = g_cached_map.Get(rel_pathname)) return info->GetDownloadUrl();
  Log::LogError("GetCachedUrl failed! rel_pathname:{0}", rel_pathname);
  return {};
}

bool UpdateToCache(std::string_view rel_pathname, ByteView bytes, std::string& error) {
  error.clear();
  const Ref<FileInfo> info = g_losted_map.Get(rel_pathname);
  // Null means already stored or never listed as lost; neither is an error, and the bytes are
  // dropped.
  if (!info) return true;
  if (std::ssize(bytes) != info->size) {
    error =
        Format("size not match, rel_pathname:{0} remote:{1:N0}, local:{2:N0}", rel_pathname, bytes.size(), info->size);
    return false;
  }
  if (!LocalAssetManager::SaveFile(info, bytes)) {
    error = "save file failed!";
    return false;
  }
  // Only after a successful save: a failure above leaves the entry in place, so the file is still
  // lost and can be tried again.
  g_losted_map.Set(rel_pathname, nullptr);
  g_cached_map.Set(rel_pathname, info);
  return true;
}

void InvalidCache(const Ref<FileInfo>& info) { LocalAssetManager::InvalidFile(info); }

void RemoveExpiredFiles() { LocalAssetManager::RemoveExpiredFiles(); }

void DumpLostRes(std::string_view title) {
  std::string text = Format("DumpLostRes: {0}\ncached files:\n", title);
  for (const Ref<FileInfo>& info : FileManager::GetFileList().GetAllFiles()) {
    if (IsCached(info->rel_pathname)) text += Format("  {0}\n", info);
  }
  text += "lost_map:\n";
  for (const Ref<FileInfo>& info : GetLostedFiles(0)) text += Format("  {0}\n", info);
  HostLog::Info(text);
}

}  // namespace dravik::CacheManager
