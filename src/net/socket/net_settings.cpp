/*
 * Replaces the built-in network settings with those a deployment supplies. `Load` takes them one
 * by one, so a refused value leaves the earlier ones in force. An absent or empty setting keeps
 * its default.
 */
#include "net/socket/net_settings.h"

#include "base/text/hex.h"

namespace dravik::NetSettings {
namespace {

/// A smaller limit would refuse ordinary messages.
constexpr int32_t kLeastPacketLimit = 1024;

/// The error names the setting but not its value, since a key is a secret.
[[noreturn]] void Refuse(std::string_view name, std::string_view wanted) {
  throw FormatError(Format("The setting {0} must be {1}", name, wanted));
}

Optional<Bytes> ReadKey(const Settings& settings, std::string_view name, size_t size) {
  const std::string text = settings.Get(name);
  if (text.empty()) return std::nullopt;
  Optional<Bytes> key = TryParseHex(text);
  // A 16-byte key takes exactly 32 digits; both bad digits and a wrong count end here.
  if (!key || key->size() != size) Refuse(name, Format("{0} hexadecimal digits", 2 * size));
  return key;
}

}  // namespace

void Load(const Settings& settings) {
  if (const Optional<Bytes> key = ReadKey(settings, "net.scramble_key", scramble_key.size())) scramble_key = *key;
  if (const Optional<Bytes> keys = ReadKey(settings, "net.proxy_scramble_keys", proxy_scramble_keys.size())) {
    // Each byte widens into one word, so eight words come from 16 digits.
    std::ranges::copy(*keys, proxy_scramble_keys.begin());
  }
  constexpr std::string_view kLimit = "net.max_packet_size";
  if (const std::string text = settings.Get(kLimit); !text.empty()) {
    // Text that is no number becomes 0, falls below the least limit and gets the same error.
    const int32_t limit = TryParse<int32_t>(text).value_or(0);
    if (limit < kLeastPacketLimit) Refuse(kLimit, Format("a number of bytes from {0} up", kLeastPacketLimit));
    max_packet_size = limit;
  }
}

}  // namespace dravik::NetSettings
