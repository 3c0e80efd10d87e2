#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The three forms of a file's address.
namespace dravik {

/// Followed by the absolute path, with or without its first "/".
inline constexpr std::string_view kLocalAddress = "file:///";
/// A file that only the platform's SDK can read.
inline constexpr std::string_view kPackageAddress = "jar:file:///";

inline bool IsServerAddress(std::string_view url) { return url.starts_with("http"); }
/// Nobody on the way can change what comes from the address: it is https, or on this machine.
bool IsVerifiedAddress(std::string_view url);

namespace DownloadHelper {

/// A content server keeps every version of a file under a name of its own; other addresses carry no version.
std::string GetVersionedUrl(std::string_view basepath, std::string_view rel_pathname, std::string_view version);
/// A server address with a query that defeats caches on the way.
std::string GetVersionedUrl(std::string_view url);
/// A number that changes every ten seconds.
int32_t GetRandowVersion();

}  // namespace DownloadHelper
}  // namespace dravik
