#pragma once

#include <unordered_set>

#include "resource/files/addresses.h"
#include "resource/files/file_info.h"

namespace dravik {

class Bundle;

/// Opening bundles and naming their assets.
namespace DownloadHelper {

/// Null after three failed attempts, each of which is logged.
Ref<Bundle> LoadFromMemory(const Bytes& bytes, const FileInfo& info);
/// The base names of the bundle's assets; none without a bundle.
std::unordered_set<std::string> CreateNameMap(const Ref<Bundle>& bundle);
/// "ui/icon--len.a.png" has the base name "icon" and the extension ".png".
void SplitAssetName(std::string_view name, std::string& basename, std::string& ext);

}  // namespace DownloadHelper
}  // namespace dravik
