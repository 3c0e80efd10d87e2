#pragma once

#include "base/base.h"

namespace dravik {

/// Walks the lines of a byte buffer without allocating. LF, CR, CR LF and a 0 byte each end a line, and every
/// terminator that has been read is overwritten with 0. The buffer outlives the reader.
class FastLineReader {
 public:
  explicit FastLineReader(std::span<uint8_t> data) : _data(data) {}

  void Reset(std::span<uint8_t> data) { *this = FastLineReader(data); }
  /// Gives the next line's first index and its length without the terminator; false once the buffer is used up.
  bool ReadLine(int& start, int& count);

 private:
  std::span<uint8_t> _data;
  int _pos = 0;
};

}  // namespace dravik
