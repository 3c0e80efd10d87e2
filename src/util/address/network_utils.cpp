#include "util/address/network_utils.h"

#include <arpa/inet.h>
#include <netdb.h>

#include "core/log/log.h"
#include "util/diagnostics/my_expception.h"
#include "util/text/regex.h"

namespace dravik {
namespace {

/// Throws `IoError`.
Array<std::string> Resolve(const std::string& host) {
  const addrinfo hints{.ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (const int error = getaddrinfo(host.c_str(), nullptr, &hints, &found)) throw IoError(gai_strerror(error));
  const ScopeExit release([&] { freeaddrinfo(found); });

  Array<std::string> addresses;
  for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
    std::array<char, NI_MAXHOST> text{};
    if (getnameinfo(entry->ai_addr, entry->ai_addrlen, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST) == 0) {
      addresses.emplace_back(text.data());
    }
  }
  return addresses;
}

struct Authority {
  /// From "name", "name:80", "::1" or "[::1]:80".
  explicit Authority(std::string_view text) {
    static const Regex kWithPort(R"(^(\[.*\]|[^:]*)(:\d+)$)");
    const Optional<Regex::Match> match = kWithPort.Find(text);
    host = Trim(match ? match->groups[1] : text, "[]");
    if (match) port = match->groups[2];
  }

  std::string ToString() const {
    return (NetworkUtils::GetIpType(host) == IpType::kIPv6 ? "[" + host + "]" : host) + port;
  }

  std::string host;
  std::string port;  ///< With its colon, or empty.
};

}  // namespace

namespace NetworkUtils {

// An address of the sixth version is one that parses as such: read as any text of letters, digits and colons, a bare
// host name or "name:port" would be taken for one, bracketed into a URL and never looked up.
IpType GetIpType(std::string_view ipstr) {
  if (!ipstr.empty() && Trim(ipstr, "0123456789.").empty()) return IpType::kIPv4;
  in6_addr address{};
  return inet_pton(AF_INET6, std::string(ipstr).c_str(), &address) == 1 ? IpType::kIPv6 : IpType::kNone;
}

Optional<std::string> GetHostNameByUrl(std::string_view url) {
  static const Regex kHost("^https?://([^/]*)");
  const Optional<Regex::Match> match = kHost.Find(url);
  if (!match) return std::nullopt;
  return std::string(match->groups[1]);
}

std::string GetBestIp(std::string_view host, std::string_view def_ips_str) {
  const std::string name = Authority(host).host;
  if (GetIpType(name) != IpType::kNone) return std::string(host);
  if (IsSupport_ipv6_only || def_ips_str.empty()) {
    try {
      const Array<std::string> addresses = Resolve(name);
      if (!addresses.empty()) return addresses.front();
    } catch (const IoError& error) {
      HostLog::Info(Format("GetBestIp, host:{0}, error:{1}", host, error.what()));
    }
  }
  return std::string(def_ips_str.empty() ? host : def_ips_str);
}

std::string ReplaceHost2Ip(std::string_view url, std::string_view default_ips, std::string& host) {
  host = GetHostNameByUrl(url).value_or_default();
  if (host.empty()) {
    HostLog::Info(Format("ReplaceHost2Ip, GetHostNameByUrl failed! url:{0}", url));
    return std::string(url);
  }
  Authority best(GetBestIp(host, default_ips));
  if (best.port.empty()) best.port = Authority(host).port;
  // Only the authority is rewritten: the same name in the path or the query is part of what is asked for.
  constexpr std::string_view kAfterScheme = "://";
  return std::string(url).replace(url.find(kAfterScheme) + kAfterScheme.size(), host.size(), best.ToString());
}

bool IsOpcodeS2C(std::string_view name) {
  static const Regex kPattern("^[A-Z]+2C_");
  return kPattern.IsMatch(name);
}

bool IsOpcodeC2S(std::string_view name) {
  static const Regex kPattern("^C2[A-Z]+_");
  return kPattern.IsMatch(name);
}

}  // namespace NetworkUtils

std::string DnsUtils::GetIpsFromUrl(std::string_view url) {
  static const Regex kDottedName(R"([a-zA-Z0-9][-a-zA-Z0-9]{0,62}(\.[a-zA-Z0-9][-a-zA-Z0-9]{0,62})+)");
  const Optional<Regex::Match> host = url.starts_with("http") ? kDottedName.Find(url) : std::nullopt;
  if (!host) return {};
  Log::LogError(host->Text());
  try {
    return Join(Resolve(std::string(host->Text())), ",");
  } catch (const IoError& error) {
    MyExpception::HandleException(error);
    return Describe(error);
  }
}

}  // namespace dravik
