#pragma once

#include "base/base.h"

namespace dravik {

/// A packet starts with its length, little-endian, which counts itself.
struct FrameFormat {
  /// 2 or 4 bytes.
  size_t length_size = 4;
  size_t min_length = 4;
  size_t max_length = 0;
};

/// Cuts a byte stream into packets. Bytes are received straight into the packet's buffer, and the buffer grows with
/// what has arrived, not with what the length promises.
class FrameReader {
 public:
  explicit FrameReader(FrameFormat format) : _format(format) {}

  /// Where the next bytes belong; never empty, and never beyond the current packet.
  std::span<uint8_t> Room();
  /// Counts the bytes put into `Room`, and gives the packet that they complete, length included. A length outside
  /// the format's bounds throws `FormatError`; the stream cannot be read on after that.
  Optional<Bytes> Commit(size_t count);

 private:
  FrameFormat _format;
  Bytes _packet;
  size_t _filled = 0;
  /// 0 until the length has been read.
  size_t _length = 0;
};

}  // namespace dravik
