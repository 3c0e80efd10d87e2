/*
 * Judges an address by its prefix alone, except that plain http also has its host compared with
 * this machine's names, and builds the addresses that files are fetched from.
 */
#include "resource/files/addresses.h"

#include "base/base.h"

namespace dravik {

bool IsVerifiedAddress(std::string_view url) {
  if (url.starts_with("https://") || url.starts_with(kLocalAddress) || url.starts_with(kPackageAddress)) return true;
  constexpr std::string_view kPlain = "http://";
  if (!url.starts_with(kPlain)) return false;

  url.remove_prefix(kPlain.size());
  std::string_view host = url.substr(0, url.find('/'));
  const size_t port = host.find_last_not_of("0123456789");
  if (port != host.npos && host[port] == ':') host = host.substr(0, port);
  return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

namespace DownloadHelper {

std::string GetVersionedUrl(std::string_view basepath, std::string_view rel_pathname, std::string_view version) {
  if (!IsServerAddress(basepath)) return Format("{0}{1}", basepath, rel_pathname);
  return Format("{0}{1}.{2}.VERSION", basepath, rel_pathname, version);
}

std::string GetVersionedUrl(std::string_view url) {
  return IsServerAddress(url) ? Format("{0}?{1}", url, GetRandowVersion()) : std::string(url);
}

int32_t GetRandowVersion() {
  const int64_t period = DateTime::Now().Ticks() / (10 * TimeSpan::kTicksPerSecond);
  // The mask keeps the low 31 bits, so the narrowed number is never negative.
  return static_cast<int32_t>(period & std::numeric_limits<int32_t>::max());
}

}  // namespace DownloadHelper
}  // namespace dravik
