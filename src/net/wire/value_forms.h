#pragma once

#include <bit>
#include <cstring>

#include "base/collections/array.h"

namespace dravik {

enum class ePB_SIGN_BIT_TRANSFER_METHOD { PB_NEGATIVE_BIT_TRANSFER_FIRST_BYTE, PB_NEGATIVE_BIT_TRANSFER_0_BIT };

namespace PBC {
inline constexpr bool PB_PROTOBUF_ENABLE_PBC = true;
inline constexpr bool PBC_ENABLE_DEBUG_BIN_PKG = false;
}  // namespace PBC

static_assert(std::endian::native == std::endian::little, "Fixed-width values are copied as they lie in memory.");

/// The little-endian value at `offset`; throws `RangeError` when it is not wholly within the bytes.
template <class T>
T LoadFixed(ByteView bytes, size_t offset) {
  if (offset + sizeof(T) > bytes.size()) ThrowBadIndex(offset + sizeof(T) - 1, bytes.size());
  T value;
  std::memcpy(&value, bytes.data() + offset, sizeof(T));
  return value;
}

/// The compact forms of single values. An encoder writes at the start of `room` and a decoder reads from the
/// start of `data`; each returns the bytes it used, or 0 or less when they do not suffice.
namespace CPBBase {

// The settings that both ends of a connection are built with.
inline constexpr int PB_MAX_STRING_LEN = 16'777'216;
inline constexpr int PB_COORD_RATE = 10;
inline constexpr bool PB_ENABLE_COORD_PATH_TRANSFER_OPT = true;
inline constexpr bool PB_FLOAT_TRANS_AS_INT = false;
inline constexpr auto PB_SIGN_BIT_TRANSFER_METHOD = ePB_SIGN_BIT_TRANSFER_METHOD::PB_NEGATIVE_BIT_TRANSFER_0_BIT;
inline constexpr bool PB_SIGN_BIT_ALWARYS_TRANSFER_SOLE = false;

/// Scaled floats use this factor whatever rate their name suggests; servers rely on it.
inline constexpr float kScaledFloatFactor = 1000;
inline constexpr uint8_t kMoreBytesFlag = 0x80;

using Room = std::span<uint8_t>;

/// The last absolute point of a path, in scaled units; later points travel as differences.
struct PathState {
  int32_t iLastX = 0;
  int32_t iLastY = 0;

  /// A path is x1, y1, x2, y2 and so on, numbered from 1.
  int32_t& Last(int index) { return index % 2 == 1 ? iLastX : iLastY; }
};

/// Seven bits a byte, lowest group first.
inline int pbc_encode64(uint64_t number, Room room) {
  for (size_t used = 0; used < room.size(); ++used, number >>= 7) {
    if (number < kMoreBytesFlag) {
      room[used] = static_cast<uint8_t>(number);
      return static_cast<int>(used) + 1;
    }
    room[used] = static_cast<uint8_t>(number) | kMoreBytesFlag;
  }
  return -1;
}
inline int pbc_encode32(uint32_t number, Room room) { return pbc_encode64(number, room); }
int pbc_encode_i64_with_sign_bit(int64_t magnitude, bool negative, Room room,
                                 ePB_SIGN_BIT_TRANSFER_METHOD method = PB_SIGN_BIT_TRANSFER_METHOD);
/// Without the sign bit, a negative number travels as the bit pattern of its own width.
inline int pbc_encode32_ex(int32_t number, Room room, bool sign_bit) {
  if (!sign_bit) return pbc_encode32(static_cast<uint32_t>(number), room);
  return pbc_encode_i64_with_sign_bit(number < 0 ? -number : number, number < 0, room);
}
inline int pbc_encode64_ex(int64_t number, Room room, bool sign_bit) {
  if (!sign_bit) return pbc_encode64(static_cast<uint64_t>(number), room);
  return pbc_encode_i64_with_sign_bit(number < 0 ? -number : number, number < 0, room);
}
int pbc_encode_blob(ByteView bytes, Room room);
int pbc_encode_string(std::string_view text, Room room);
int pbc_encode_float(float value, Room room, bool as_int = PB_FLOAT_TRANS_AS_INT);
int pbc_encode_coord(float value, Room room, bool scaled = PB_ENABLE_COORD_PATH_TRANSFER_OPT);
int pbc_encode_path(float value, int index, Room room, PathState& path,
                    bool scaled = PB_ENABLE_COORD_PATH_TRANSFER_OPT);

/// Fails with -1 for no data, -2 when the data end within the first four bytes and -3 when they end later.
inline int pbc_decode_i64_no_sign_bit(ByteView data, int64_t& value) {
  constexpr size_t kLongestNumber = 10;
  // Most numbers on the wire are below 128.
  if (!data.empty() && data[0] < kMoreBytesFlag) {
    value = data[0];
    return 1;
  }
  uint64_t bits = 0;
  value = 0;
  for (size_t used = 0; used < kLongestNumber; ++used) {
    if (used == data.size()) return used == 0 ? -1 : used < 4 ? -2 : -3;
    bits |= static_cast<uint64_t>(data[used] & ~kMoreBytesFlag) << (7 * used);
    if (data[used] < kMoreBytesFlag) {
      value = static_cast<int64_t>(bits);
      return static_cast<int>(used) + 1;
    }
  }
  return kLongestNumber;
}
int pbc_decode_i64_with_sign_bit(ByteView data, int64_t& value,
                                 ePB_SIGN_BIT_TRANSFER_METHOD method = PB_SIGN_BIT_TRANSFER_METHOD);
inline int pbc_decode_int64(ByteView data, int64_t& value, bool sign_bit) {
  return sign_bit ? pbc_decode_i64_with_sign_bit(data, value) : pbc_decode_i64_no_sign_bit(data, value);
}
int pbc_decode_blob(ByteView data, Bytes& bytes);
/// Bytes that are not UTF-8 become U+FFFD.
int pbc_decode_string(ByteView data, std::string& text);
int pbc_decode_float(ByteView data, float& value, bool as_int = PB_FLOAT_TRANS_AS_INT);
int pbc_decode_coord(ByteView data, float& value, bool scaled = PB_ENABLE_COORD_PATH_TRANSFER_OPT);
int pbc_decode_path(ByteView data, int index, float& value, PathState& path,
                    bool scaled = PB_ENABLE_COORD_PATH_TRANSFER_OPT);

}  // namespace CPBBase
}  // namespace dravik
