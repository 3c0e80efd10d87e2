#pragma once

#include "base/base.h"

namespace dravik::network {

enum class SeekOrigin { Begin, Current, End };

/// A stream over a window of a byte array that it does not own. It never leaves the window: a read is cut short,
/// and a write that does not fit throws `RangeError` and writes nothing.
class MyMemoryStream {
 public:
  void Reset(std::span<uint8_t> array, int64_t start, int64_t length);
  void Reset(std::span<uint8_t> array) { Reset(array, 0, std::ssize(array)); }
  void Clear() { *this = {}; }

  /// Returns the number of bytes read.
  int64_t Read(std::span<uint8_t> bytes);
  /// -1 at the window's end.
  int ReadByte();
  void Write(ByteView bytes);
  void WriteByte(uint8_t value) { Write({&value, 1}); }
  /// Little-endian, in the width of the type.
  template <class T>
    requires std::is_arithmetic_v<T>
  void WriteValue(T value) {
    Write({reinterpret_cast<const uint8_t*>(&value), sizeof(T)});
  }
  /// UTF-8 bytes after their count in base 128.
  void WriteText(std::string_view text);

  /// Returns the new index in the array, not in the window.
  int64_t Seek(int64_t offset, SeekOrigin origin);
  int64_t Position() const { return _position; }
  int64_t Length() const { return std::ssize(_window); }

 private:
  /// Empty while the position lies outside the window.
  std::span<uint8_t> Rest() const;

  std::span<uint8_t> _window;
  int64_t _start = 0;
  int64_t _position = 0;
};

}  // namespace dravik::network
