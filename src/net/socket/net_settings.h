#pragma once

#include "base/base.h"

/// What a deployment agrees on with its servers. A connection reads these when it is made.
namespace dravik::NetSettings {

/// Scrambles what the game and voice connections send; sixteen bytes. It deters casual reading, no more.
inline Bytes scramble_key = {0x5D, 0x17, 0xC2, 0x8B, 0x3E, 0xF4, 0x69, 0xA0,
                             0x21, 0xD8, 0x7C, 0x93, 0x4F, 0xE6, 0x0A, 0xB5};
/// The same for proxy connections; only the low byte of each word counts.
inline std::array<int32_t, 8> proxy_scramble_keys = {0x2C41, 0x19E7, 0x7A33, 0x05D9, 0x638E, 0x4B12, 0x30FC, 0x5E68};

/// A longer received packet ends its connection. It also bounds what a compressed payload may unpack to.
inline uint32_t max_packet_size = 16 << 20;

using Settings = OrderedMap<std::string, std::string>;
/// Takes those of the above that the device's settings give as "net.NAME": keys as two hexadecimal digits a byte or
/// word, the size in bytes. Throws `FormatError` for a malformed one.
void Load(const Settings& settings);

}  // namespace dravik::NetSettings
