/*
 * Keeps an in-memory map of the downloaded copies in step with the log on disk. `Load` sets the
 * folder, the log's path and the map that the other functions work on, so it has to run first.
 * Saving and invalidating change a record and append one line, while `RemoveExpiredFiles` drops
 * the unconfirmed records and can write the whole list anew.
 */
#include "resource/files/local_asset_manager.h"

#include <chrono>
#include <thread>

#include "resource/files/addresses.h"
#include "resource/files/file_io.h"

namespace dravik::LocalAssetManager {
namespace {

constexpr int kChecksPerFrame = 101;

std::string g_asset_path;
std::string g_flist_pname;
FileList g_flist;
/// The file holds repeated or bad lines.
bool g_should_resave = false;
std::string g_last_error;

// A missing file sets `error` instead of throwing, and so counts as a mismatch.
bool HasCopyOfListedSize(const FileInfo& info) {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(GetAssetPathname(info.rel_pathname), error);
  return !error && std::cmp_equal(size, info.size);
}

}  // namespace

void Load(std::string asset_path) {
  g_asset_path = std::move(asset_path);
  g_flist_pname = g_asset_path + "filelist.txt";
  FileIO::LoadedList loaded = FileIO::LoadFileList(g_flist_pname);
  g_flist = std::move(loaded.flist);
  g_last_error = std::move(loaded.error);
  // Twelve lines that give ten records set the flag, and the next `RemoveExpiredFiles` then writes
  // ten lines back.
  g_should_resave = g_flist.size() != loaded.line_count;
  // Lines appended to a broken list would be lost with it at every start.
  if (g_last_error.starts_with("parse file failed")) FileIO::DelFile(g_flist_pname);
}

const std::string& AssetPath() { return g_asset_path; }

const std::string& LastError() { return g_last_error; }

void ForgetAll() {
  g_asset_path.clear();
  g_flist_pname.clear();
  g_flist.clear();
  g_should_resave = false;
  g_last_error.clear();
  InValidNumber = 0;
}

Ref<FileInfo> GetInfo(std::string_view rel_pathname) { return g_flist.Get(rel_pathname); }

std::string GetAssetPathname(std::string_view rel_pathname) { return g_asset_path + std::string(rel_pathname); }

// The record and the map change after both writes have succeeded, so a failed save leaves them as
// they were.
bool SaveFile(const Ref<FileInfo>& info, ByteView bytes) {
  if (!FileIO::SaveFileData(GetAssetPathname(info->rel_pathname), bytes)) return false;
  if (!FileIO::SaveFileListAppend(g_flist_pname, *info)) return false;
  info->basepath = std::string(kLocalAddress) + g_asset_path;
  info->cache_valid = true;
  g_flist.Set(info->rel_pathname, info);
  return true;
}

void InvalidFile(const Ref<FileInfo>& info) {
  // The copy itself stays on disk; the appended line overrules the path's earlier one at the next
  // `Load`.
  info->version = "0";
  FileIO::SaveFileListAppend(g_flist_pname, *info);
}

void RemoveExpiredFiles() {
  FileList kept;
  for (const auto& [path, info] : g_flist) {
    if (info->cache_valid) {
      kept.Set(path, info);
    } else {
      FileIO::DelFile(GetAssetPathname(path));
    }
  }
  const bool removed_any = kept.size() != g_flist.size();
  g_flist = std::move(kept);
  // The exchange stands first so that the flag is cleared even when `removed_any` alone would
  // cause the write.
  if (std::exchange(g_should_resave, false) || removed_any) FileIO::SaveFileListAll(g_flist_pname, g_flist);
}

Routine CheckFileValid() {
  InValidNumber = 0;
  int checked = 0;
  for (const Ref<FileInfo>& info : g_flist.Values()) {
    if (!HasCopyOfListedSize(*info)) {
      ++InValidNumber;
      InvalidFile(info);
    }
    // With 250 records it pauses after the 101st and the 202nd.
    if (++checked % kChecksPerFrame == 0) co_yield 0;
  }
}

void CheckFileExist() {
  // The thread gets its own folder and paths, because it is detached and may still run when
  // `ForgetAll` or `Load` changes the globals.
  std::thread([folder = g_asset_path, paths = g_flist.Keys()] {
    const auto start = std::chrono::steady_clock::now();
    std::string lost;
    for (const std::string& path : paths) {
      if (!Files::Exists(folder + path)) lost += folder + path + "\n";
    }
    const std::chrono::duration<float> used = std::chrono::steady_clock::now() - start;
    HostLog::Info(Format("CheckFileExist, time-used:{0}, lost-files:\n{1}", used.count(), lost));
  }).detach();
}

}  // namespace dravik::LocalAssetManager
