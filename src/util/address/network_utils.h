#pragma once

#include "base/base.h"

namespace dravik {

enum class IpType { kNone = -1, kIPv4 = 2, kIPv6 = 23 };

/// Host names and addresses. Resolving a name blocks the calling thread.
namespace NetworkUtils {

/// When set, a look-up always wins over configured default addresses.
inline std::atomic<bool> IsSupport_ipv6_only = false;

IpType GetIpType(std::string_view ipstr);
/// With its port, if it has one. Absent unless the scheme is http or https.
Optional<std::string> GetHostNameByUrl(std::string_view url);
/// The host itself if it is an address; else the default, or the look-up's first answer; at worst the host.
std::string GetBestIp(std::string_view host, std::string_view def_ips_str);
/// Addresses the server by IP; scheme, port and path stay. `host` receives the old host, for the "Host" header.
std::string ReplaceHost2Ip(std::string_view url, std::string_view default_ips, std::string& host);

/// Names such as "M2C_...".
bool IsOpcodeS2C(std::string_view name);
/// Names such as "C2M_...".
bool IsOpcodeC2S(std::string_view name);

}  // namespace NetworkUtils

namespace DnsUtils {

/// The addresses of the URL's host joined with ",", or the error's text. For diagnostic logs.
std::string GetIpsFromUrl(std::string_view url);

}  // namespace DnsUtils
}  // namespace dravik
