#pragma once

#include "base/base.h"

/// The local folders, and the address of the assets inside the package.
namespace dravik::PathUtils {

inline constexpr std::string_view ShareAssetPath = "share_assetbundles";

/// The content address that the game loader chose. In editor mode, content from a "file:" address is kept apart.
inline std::string fastest_content_url;

/// The persistent data folder, or a folder in it, which is made when it is missing.
std::string GetLocalSavePath(std::string_view dir_name, bool end_with_separator_char);
/// Where downloaded assets are kept, with a trailing "/". The first answer is kept.
const std::string& GetAssetPath();
/// Lets the next `GetAssetPath` work the folder out again, as in a new process.
void ForgetAssetPath();
/// An address, with a trailing "/".
std::string GetStreamAssetsPath();

}  // namespace dravik::PathUtils
