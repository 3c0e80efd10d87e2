#include "resource/update/file_list_loader.h"

#include "core/config/builder_config.h"
#include "core/config/path_utils.h"
#include "core/log/log.h"
#include "platform/host/host.h"
#include "resource/files/addresses.h"
#include "resource/files/file_io.h"
#include "resource/files/file_list_parser.h"
#include "resource/files/file_manager.h"
#include "resource/update/version_files.h"
#include "resource/web/www_loader.h"
#include "startup/loader/game_loader_model.h"
#include "util/address/network_utils.h"
#include "util/assets/file_list_utils.h"
#include "util/bytes/zip_utils.h"

namespace dravik {
namespace {

constexpr size_t kSniffedBytes = 1024;
constexpr std::string_view kBadDirectory = "bad content directory:{0}";

Bytes Unpack(Bytes bytes) {
  const auto is_text = [](uint8_t byte) { return byte == '\n' || byte == '\r' || (byte >= ' ' && byte <= '~'); };
  const ByteView head = ByteView(bytes).first(std::min(bytes.size(), kSniffedBytes));
  return std::ranges::all_of(head, is_text) ? std::move(bytes) : ZipUtils::Decompress2(std::move(bytes));
}

/// The saved list, if it has the version that the server announces.
Optional<Bytes> ReadCurrentCopy(const LocalIniFile& local_vi, const std::string& name, const std::string& version) {
  const std::string pathname = PathUtils::GetAssetPath() + name;
  if (Host::IsEditor() || version.empty() || local_vi.GetFlistVer(name) != version) return std::nullopt;
  return FileManager::ReadAllBytes(std::string(kLocalAddress) + pathname, name, false);
}

/// A list that was cut short on its way may still parse. A version in the form that carries a check was made for the
/// whole list.
bool IsWhole(ByteView text, std::string_view version) {
  const auto size = static_cast<int32_t>(text.size());
  return !FileListParser::DecodeVersion(version, size) || FileListParser::CheckVersion(version, size);
}

/// The version comes last, so that an interrupted save leads to a new fetch.
bool SaveCopy(LocalIniFile& local_vi, const std::string& name, const std::string& version, ByteView text) {
  return FileIO::SaveFileData(PathUtils::GetAssetPath() + name, text) &&
         Guarded([&] { local_vi.SetFlistVer(name, version); });
}

}  // namespace

void FileListLoader::LoadLocalFile(const std::string& file_path, const std::string& file_name,
                                   std::string_view skip_prefix) {
  const std::string url = file_path + file_name;
  if (!FileManager::IsFileExist(url, file_name)) return;
  if (const Optional<Bytes> text = FileManager::ReadAllBytes(url, file_name, true)) {
    FileDict = FileListParser::ParseFilelist(file_path, *text, skip_prefix);
  }
}

Routine FileListLoader::LoadRemoteFilelist(Ref<RemoteIniFile> remote_vi, Ref<LocalIniFile> local_vi,
                                           std::string dir_name, std::string skip_prefix,
                                           Optional<Bytes> filelist_data) {
  const std::string name = GetLocalName(dir_name);
  // The private directory comes with the login's answer and names where the list is saved.
  if (!Files::StaysInside(name)) {
    Error = Format(kBadDirectory, dir_name);
    co_return;
  }
  const Ref<CdnInfo> cdn = GameLoaderModel::Current()->cdn;
  const std::string version = remote_vi->GetFlistVer();

  // A list that could have been tampered with on its way is not reused once native patches are possible.
  const std::string unverified_key = name + ".unverified";
  const bool distrusted = cdn->IsVerified() && local_vi->GetValue(unverified_key) == "1";
  const Optional<Bytes> copy = distrusted ? std::nullopt : ReadCurrentCopy(*local_vi, name, version);
  if (copy && IsWhole(*copy, version) && TryParse(dir_name, *copy, skip_prefix)) co_return;

  // Why an answer is not taken; empty when it is.
  const auto refuse = [&](const Optional<Bytes>& text) -> std::string {
    if (!text) return "cannot be unpacked";
    if (!IsWhole(*text, version)) return "is not whole";
    return TryParse(dir_name, *text, skip_prefix) ? "" : "does not parse";
  };
  Optional<Bytes> text = std::move(filelist_data);
  std::string refused = text ? refuse(text) : "was not delivered";
  for (int next_server = 0; !refused.empty(); ++next_server) {
    if (next_server >= cdn->cdn_url_list.size()) {
      Error = "Download filelist error";
      co_return;
    }
    const std::string url = GetListUrl(cdn->cdn_url_list[next_server], dir_name, version);
    const Ref<WWWLoader> www = New<WWWLoader>(url);
    while (!www->IsDone()) co_yield 0;
    refused = www->HasError() ? www->Error() : refuse(text = DecompressFilelist(www->Bytes()));
    if (!refused.empty()) HostLog::Warning(Log2::Format("FileListLoader", Format("{0}: {1}", url, refused)));
  }
  // Nothing vouches for a list that came over plain HTTP; one that comes over a verified way is trusted again.
  const std::string trust = distrusted ? "0" : cdn->IsVerified() ? "" : "1";
  _fetched = Fetched{local_vi, name, version, std::move(*text), trust};
}

bool FileListLoader::SaveAsCurrent() {
  if (!_fetched) return true;
  const Fetched fetched = *std::exchange(_fetched, std::nullopt);
  if (!fetched.unverified.empty()) fetched.local_vi->SetValue(fetched.name + ".unverified", fetched.unverified, false);
  // A list that cannot be saved fails the update, which offers a retry, instead of throwing out of it.
  if (SaveCopy(*fetched.local_vi, fetched.name, fetched.version, fetched.text)) return true;
  Error = "save file failed!";
  return false;
}

/// A list that does not parse is reported and asked of the next server, like one that did not arrive, rather than
/// ending the update with its exception.
bool FileListLoader::TryParse(std::string_view dir_name, ByteView text, std::string_view skip_prefix) {
  return Guarded([&] {
    const std::string basepath = AssetbundlesUrl(GameLoaderModel::Current()->cdn->FastestResUrl(), dir_name);
    FileDict = FileListParser::ParseFilelist(basepath, text, skip_prefix);
  });
}

std::string FileListLoader::GetNameFormat(std::string_view lang_id) { return FileListUtils::GetNameFormat(lang_id, 1); }

std::string FileListLoader::GetFilename() { return Format("filelist{0}.txt", GetNameFormat(BuilderConfig::lang_id)); }

std::string FileListLoader::GetVerName() { return Format("res_ver{0}.txt", GetNameFormat(BuilderConfig::lang_id)); }

std::string FileListLoader::GetLocalName(std::string_view dir_name) {
  return Format("{0}-{1}", dir_name, GetFilename());
}

std::string FileListLoader::AssetbundlesUrl(std::string_view cdn_url, std::string_view path_name) {
  return Format("{0}{1}/{2}/", cdn_url, path_name, BuilderConfig::os_name);
}

std::string FileListLoader::GetListUrl(std::string_view cdn_url, std::string_view dir_name, std::string_view version) {
  return DownloadHelper::GetVersionedUrl(AssetbundlesUrl(cdn_url, dir_name), GetFilename(), version);
}

Optional<Bytes> FileListLoader::DecompressFilelist(Bytes bytes) {
  try {
    return Unpack(std::move(bytes));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

namespace resource {

FileListLoader::FileListLoader(Ref<RemoteIniFile> remote_vi, Ref<LocalIniFile> local_vi, std::string base_url,
                               std::string backup_ip, std::string_view lang_id, int tex_quality)
    : _remote_vi(std::move(remote_vi)),
      _local_vi(std::move(local_vi)),
      _base_url(std::move(base_url)),
      _backup_ip(std::move(backup_ip)),
      _flist_name(FileListUtils::GetFilename(lang_id, tex_quality)),
      _fname(Format("{0}-{1}", _remote_vi->DirName(), _flist_name)) {
  if (!Files::StaysInside(_fname)) throw UsageError(Format(kBadDirectory, _remote_vi->DirName()));
}

std::string FileListLoader::Pathname() const { return PathUtils::GetAssetPath() + _fname; }

Routine FileListLoader::LoadFileList() {
  const std::string version = _remote_vi->GetFlistVer();
  _error.clear();
  _data = ReadCurrentCopy(*_local_vi, _fname, version);
  if (_data) co_return;

  const std::string url = DownloadHelper::GetVersionedUrl(_base_url, _flist_name, version);
  const Ref<WWWLoader> www = New<WWWLoader>(url, 0, _backup_ip);
  while (!www->IsDone()) co_yield 0;
  if (www->HasError()) {
    _error = Format("error:{0}, url:{1}, ip:{2}, ips:{3}", www->Error(), url, _backup_ip, DnsUtils::GetIpsFromUrl(url));
    co_return;
  }

  try {
    _data = Unpack(www->Bytes());
  } catch (const std::exception& error) {
    Log::LogError("DecompressFilelist failed! err:{0}", error);
    _error = "decompress failed!";
  }
  if (_data && !SaveCopy(*_local_vi, _fname, version, *_data)) _error = "save file failed!";
}

}  // namespace resource
}  // namespace dravik
