#pragma once

#include <cstdint>

// A packet of the game and voice connections, little-endian: length (4 bytes, counting itself), opcode (2), encode
// type (1), payload. The client appends a send counter (4) and scrambles the whole packet; the server does neither.
namespace dravik::Net {

enum class EncodeType : uint8_t {
  String,  ///< A JSON text.
  Binary,  ///< Fields that are written and read by hand.
  ProBuf,  ///< A message record.
};

namespace Frame {

inline constexpr int kOpCodeOffset = 4;
inline constexpr int kEncodeTypeOffset = 6;
inline constexpr int kPacketIdOffset = 7;
/// A packet id after the encode type. The protocol provides for one, but no server uses it.
inline constexpr bool kHasPacketId = false;
inline constexpr int kHeadSize = kPacketIdOffset + (kHasPacketId ? 4 : 0);
inline constexpr int kSendCounterSize = 4;
inline constexpr int kScrambleKeySize = 16;
/// After the length of a received JSON text, this byte says that LZF data follow.
inline constexpr uint8_t kCompressedMarker = 0x01;

}  // namespace Frame

namespace NetConstant {

/// An outgoing packet must be shorter than this.
inline constexpr int MAX_SMALL_PKG_SIZE = 0x100000;
inline constexpr bool PROFILE_ENABLE_C2P_PKG_SEQ = true;

}  // namespace NetConstant

/// The opcodes of the packet layer itself, on the proxy connection too.
enum SystemOpcode : uint16_t {
  kOpRegister = 1,
  kOpPing = 2,
  kOpQueueSize = 3,
  kOpKickedByOther = 4,
  kOpMaintain = 5,
  kOpDataError = 6,
  kOpKickedByAdmin = 7,
  kOpIpLimit = 8,
  kLastSystemOpcode = 50,
};

/// The server's answer to the register packet.
enum class RegisterResult : uint8_t { kOk, kNotFound, kQueued, kMissingParameter, kBadDigest, kQueueFull };

/// How long a maintenance is expected to last when the server names no time.
inline constexpr int kDefaultMaintainSeconds = 3;

}  // namespace dravik::Net
