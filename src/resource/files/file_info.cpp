/*
 * Completes parsed records and turns them into addresses and log text.
 */
#include "resource/files/file_info.h"

#include "resource/files/addresses.h"
#include "resource/files/file_manager.h"

namespace dravik {

bool FileInfo::PostParse() {
  if (rel_pathname.empty() || version.empty() || size < 1) return false;
  // Both decoding steps follow from the packing: "login.ab.gz" gets all three flags and, despite
  // its extension ".ab", no `is_ab`.
  is_comp = is_encode = is_gz;
  is_ab = !is_gz && FileManager::IsAssetBundle(ext);
  name_ext = basename + ext;
  return true;
}

std::string FileInfo::GetDownloadUrl(std::string_view new_path) const {
  return DownloadHelper::GetVersionedUrl(new_path, rel_pathname, version);
}

std::string FileInfo::VersionInfo() const { return Format("version:{0}, size:{1}", version, size); }

std::string FileInfo::ToString() const {
  // The hash is the record's own address, which tells two records with equal fields apart.
  return Format("FileInfo, rel_pathname:{0}, version:{1}, size:{2}, res_ver:{3}, basepath:{4}, hash:{5}", rel_pathname,
                version, size, res_ver, basepath, reinterpret_cast<uintptr_t>(this));
}

}  // namespace dravik
