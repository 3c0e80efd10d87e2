/*
 * Looks files up in one process-wide map and reads them from wherever their copy lies.
 * GetDownloadUrl picks the address, a cached copy before the listed place, and its prefix then
 * decides whether the disk or the package handler is used. ReadAllText builds on ReadAllBytes,
 * which unpacks through DecodeBytes; a failed unpacking marks the copy invalid in CacheManager.
 * The lists must be added before names can be found, and the handlers set before package files are
 * read.
 */
#include "resource/files/file_manager.h"

#include "core/log/log.h"
#include "platform/host/folders.h"
#include "resource/files/addresses.h"
#include "resource/files/cache_manager.h"
#include "util/bytes/byte_utils.h"
#include "util/bytes/zip_utils.h"

namespace dravik::FileManager {
namespace {

constexpr std::array<std::string_view, 7> kBundleExtensions = {".ab", ".ani", ".mesh", ".mat", ".tex", ".lm", ".sdr"};

FileMap g_filemap;

std::string LocalPath(std::string_view url) { return Format("/{0}", TrimStart(url.substr(kLocalAddress.size()), "/")); }

std::string PackageName(std::string_view rel_pathname) { return Format("local_assets/{0}", rel_pathname); }

// Runs one decoding step. The exception goes on to the caller after the copy is invalidated, so
// callers still have to handle it.
template <class Step>
auto InvalidateOnFailure(const Ref<FileInfo>& info, Step decode) {
  try {
    return decode();
  } catch (const std::exception&) {
    CacheManager::InvalidCache(info);
    throw;
  }
}

}  // namespace

void AddFileList(const FileList& list) { AddFileMap(FileMap(list)); }

void AddFileMap(FileMap map) {
  if (g_filemap.Count() == 0) {
    g_filemap = std::move(map);
  } else {
    // Merge replaces entries under equal keys, which makes the order of the calls matter.
    g_filemap.Merge(map);
  }
}

const FileMap& GetFileList() { return g_filemap; }

void ForgetAll() {
  g_filemap = {};
  GetBytesHandler = {};
  IsFileExistHandler = {};
}

Ref<FileInfo> FindFileInfo(std::string_view name) { return g_filemap.GetFileInfo(name, true); }

bool HasFileInfo(std::string_view name) { return g_filemap.GetFileInfo(name, false) != nullptr; }

void RemoveUnusedFiles(std::string_view res_ver, uint32_t res_ver2) {
  // 0 stands for no known version and leaves every file as it is.
  if (res_ver2 == 0) return;
  for (const Ref<FileInfo>& info : g_filemap.GetAllFiles()) {
    // The text replaces the folder, so an address built from this record begins with none of the
    // known prefixes and the readers find nothing there. The record is shared, so every holder
    // sees the change.
    if (info->res_ver > res_ver2) info->basepath = Format("(资源版本不兼容! cur_ver:{0})", res_ver);
  }
}

std::string GetDownloadUrl(const Ref<FileInfo>& info) {
  const std::string& path = info->rel_pathname;
  std::string url = CacheManager::IsCached(path) ? CacheManager::GetCachedUrl(path) : info->GetDownloadUrl();
  // A server address means there is no copy here. The empty result matches no prefix, so the
  // readers below treat it as missing.
  return IsServerAddress(url) ? std::string() : url;
}

std::string GetDeskPathname(const Ref<FileInfo>& info) {
  const std::string url = GetDownloadUrl(info);
  if (url.starts_with(kLocalAddress)) return LocalPath(url);
  // The path points into the program archive: "ui/login.ab" becomes the program's path followed by
  // "!assets/local_assets/ui/login.ab".
  if (url.starts_with(kPackageAddress))
    return Format("{0}!assets/{1}", Folders::Program().string(), PackageName(info->rel_pathname));
  return {};
}

std::string GetDeskPathname(std::string_view res_name) {
  const Ref<FileInfo> info = FindFileInfo(res_name);
  return info ? GetDeskPathname(info) : std::string();
}

bool IsFileExist(std::string_view url, std::string_view rel_pathname) {
  if (url.starts_with(kLocalAddress)) return Files::Exists(LocalPath(url));
  // The handler is asked for package addresses alone; a server or empty address is simply absent.
  return url.starts_with(kPackageAddress) && IsFileExistHandler(PackageName(rel_pathname));
}

Optional<Bytes> ReadAllBytes(std::string_view url, std::string_view rel_pathname, bool raise_error) {
  Optional<Bytes> bytes;
  std::string fname(rel_pathname);
  if (url.starts_with(kLocalAddress)) {
    fname = LocalPath(url);
    if (Files::Exists(fname)) bytes = Files::ReadBytes(fname);
  } else if (url.starts_with(kPackageAddress)) {
    fname = PackageName(rel_pathname);
    bytes = GetBytesHandler(fname);
  }
  // `raise_error` governs the log entry only. The result is absent in either case.
  if (!bytes && raise_error) Log::LogError("ReadAllBytes 失败, 未知的 url:{0}, fname:{1}", url, fname);
  return bytes;
}

Optional<Bytes> ReadAllBytes(const Ref<FileInfo>& info) {
  Optional<Bytes> bytes = ReadAllBytes(GetDownloadUrl(info), info->rel_pathname, true);
  if (bytes) bytes = DecodeBytes(std::move(*bytes), info);
  return bytes;
}

Optional<std::string> ReadAllText(const Ref<FileInfo>& info) {
  const Optional<Bytes> bytes = ReadAllBytes(info);
  if (!bytes) return std::nullopt;
  return ByteUtils::DecodeText(*bytes);
}

Optional<std::string> ReadAllText(std::string_view name) {
  const Ref<FileInfo> info = FindFileInfo(name);
  return info ? ReadAllText(info) : std::nullopt;
}

Bytes DecodeBytes(Bytes bytes, const Ref<FileInfo>& info) {
  return InvalidateOnFailure(info, [&] {
    // Works in place and has to come first, since Decompress takes its result. A file that is not
    // packed skips both steps, and its buffer is moved out without a copy.
    if (info->is_encode) ZipUtils::DecompressFast(bytes);
    return info->is_comp ? ZipUtils::Decompress(bytes) : std::move(bytes);
  });
}

Routine DecodeBytesAsync(Bytes bytes, Ref<FileInfo> info, Action<Bytes> ret) {
  // This step runs whole in the first advance; only the decompression below is spread over frames.
  if (info->is_encode) InvalidateOnFailure(info, [&] { ZipUtils::DecompressFast(bytes); });
  if (!info->is_comp) {
    ret(std::move(bytes));
    co_return;
  }
  // Stepped here instead of nested, so that a broken stream is seen and its copy invalidated.
  Optional<Bytes> content;
  // The callback writes to `content` by reference. That holds across the yields because the
  // variable lives in the coroutine's frame, and it outlives `gunzip`, which is declared after it.
  Routine gunzip = ZipUtils::DecompressAsync(std::move(bytes), Unowned([&](Bytes all) { content = std::move(all); }));
  while (InvalidateOnFailure(info, [&] { return gunzip.Advance(); })) co_yield 0;
  // Reached only when the stream ended without an exception, so `ret` gets the complete content or
  // is not called.
  ret(std::move(*content));
}

bool IsAssetBundle(std::string_view ext) { return std::ranges::count(kBundleExtensions, ext) > 0; }

bool IsCompress(std::string_view ext) { return ext == ".gz"; }

// "ui/login.ab.gz" counts as compressed and not as a bundle, because only ".gz" is looked at.
void IsAssetBundle(std::string_view pathname, bool& is_ab, bool& is_compress) {
  const std::string ext = Files::Path(pathname).extension().string();
  is_ab = IsAssetBundle(ext);
  is_compress = IsCompress(ext);
}

bool IsValidUrl(std::string_view url) {
  return url.starts_with("http:") || url.starts_with("https:") || url.starts_with("file:") || url.starts_with("jar:");
}

}  // namespace dravik::FileManager
