#pragma once

#include "util/bytes/binary_stream.h"

namespace dravik::network {

/// Not the values of the game connection.
enum class Encode : uint8_t { String, ProtoBuffer, Binary };

/// A packet of the proxy connection, the same in both directions and little-endian: length (2 or 4 bytes, counting
/// itself), opcode (2), encode type (1), packet id (4), body.
class ProxyPack : public Object {
 public:
  static constexpr int HEAD_SIZE_BIG = 11;
  static constexpr int HEAD_SIZE_SMALL = 9;
  static constexpr int HeadSize(bool big) { return big ? HEAD_SIZE_BIG : HEAD_SIZE_SMALL; }

  /// Takes a whole packet and reads its head; a shorter one throws `FormatError`.
  virtual void Init(Bytes bytes, bool big);
  /// Frees the bytes; readers of them are no longer valid.
  virtual void Clear();
  BinaryReader GetBodyReader() const { return BinaryReader(ByteView(buff).subspan(head_size)); }

  int size = 0;
  uint16_t op = 0;
  uint16_t enc = 0;
  int32_t pack_id = 0;
  Bytes buff;
  int head_size = 0;
  int body_size = 0;
};

}  // namespace dravik::network
