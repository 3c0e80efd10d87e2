/*
 * Opens bundles from bytes with a few attempts, and cuts asset names down to base name and
 * extension.
 */
#include "resource/loading/download_helper.h"

#include "core/log/log.h"
#include "platform/bundle/bundle.h"

namespace dravik::DownloadHelper {

Ref<Bundle> LoadFromMemory(const Bytes& bytes, const FileInfo& info) {
  constexpr int kAttempts = 3;
  for (int i = 0; i < kAttempts; ++i) {
    if (Ref<Bundle> bundle = Bundle::OpenMemory(bytes)) return bundle;
    Log::LogError("LoadFromMemory failed! i:{0}, fname:{1}", i, info.name_ext);
  }
  return nullptr;
}

std::unordered_set<std::string> CreateNameMap(const Ref<Bundle>& bundle) {
  std::unordered_set<std::string> names;
  if (!bundle) return names;
  std::string basename;
  std::string ext;
  for (const std::string& name : bundle->AssetNames()) {
    SplitAssetName(name, basename, ext);
    // Names that differ only in folder, tag or extension fall together into one entry.
    names.insert(basename);
  }
  return names;
}

void SplitAssetName(std::string_view name, std::string& basename, std::string& ext) {
  // Without a slash `rfind` gives `npos`, and adding 1 wraps it to 0, the start of the name.
  const size_t start = name.rfind('/') + 1;
  const size_t dot = name.find('.', start);
  if (dot == name.npos || dot == 0) {
    basename = name.substr(start);
    ext.clear();
    return;
  }
  // For "ui/icon--len.a.png", `start` is 3 and `dot` 12, so the stem is "icon--len" and `tag` 4.
  const std::string_view stem = name.substr(start, dot - start);
  const size_t tag = stem.find("--");
  basename = tag == 0 ? stem : stem.substr(0, tag);
  ext = name.substr(name.rfind('.'));
}

}  // namespace dravik::DownloadHelper
