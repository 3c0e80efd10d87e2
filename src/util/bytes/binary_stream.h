#pragma once

#include "base/base.h"

namespace dravik {

static_assert(std::endian::native == std::endian::little, "The streams copy numbers as they lie in memory.");

/// Reads little-endian values from bytes that the caller keeps alive. Reading past the end throws `FormatError`.
class BinaryReader {
 public:
  explicit BinaryReader(ByteView bytes) : _bytes(bytes) {}
  explicit BinaryReader(Bytes&&) = delete;

  template <class T>
    requires std::is_arithmetic_v<T>
  T Read() {
    if constexpr (std::is_same_v<T, bool>) {
      return ReadByte() != 0;
    } else {
      // Inline, since a UI tree of a few hundred nodes reads tens of thousands of numbers.
      constexpr int kSize = sizeof(T);
      if (Remaining() < kSize) ThrowPastEnd(kSize, 1);
      T value;
      std::memcpy(&value, _bytes.data() + _position, kSize);
      _position += kSize;
      return value;
    }
  }
  bool ReadBoolean() { return Read<bool>(); }
  uint8_t ReadByte() { return Read<uint8_t>(); }
  int8_t ReadSByte() { return Read<int8_t>(); }
  int16_t ReadInt16() { return Read<int16_t>(); }
  uint16_t ReadUInt16() { return Read<uint16_t>(); }
  int32_t ReadInt32() { return Read<int32_t>(); }
  uint32_t ReadUInt32() { return Read<uint32_t>(); }
  int64_t ReadInt64() { return Read<int64_t>(); }
  uint64_t ReadUInt64() { return Read<uint64_t>(); }
  float ReadSingle() { return Read<float>(); }
  double ReadDouble() { return Read<double>(); }
  /// UTF-8 bytes after their count in base 128.
  std::string ReadString();
  ByteView ReadBytes(int64_t count);

  /// Returns a count that was read from the stream, unless the remaining bytes cannot hold so many items.
  int CheckCount(int64_t count, int min_item_size = 1) const;

  int Position() const { return _position; }
  void SetPosition(int64_t position);
  int Length() const { return static_cast<int>(_bytes.size()); }
  int Remaining() const { return Length() - _position; }

 private:
  [[noreturn]] void ThrowPastEnd(int64_t count, int item_size) const;

  ByteView _bytes;
  int _position = 0;
};

/// Collects little-endian values.
class BinaryWriter {
 public:
  /// The argument's type decides the width: `Write<uint8_t>(count)`.
  template <class T>
    requires std::is_arithmetic_v<T>
  void Write(T value) {
    WriteBytes({reinterpret_cast<const uint8_t*>(&value), sizeof(T)});
  }
  /// UTF-8 bytes after their count in base 128.
  void Write(std::string_view text);
  /// Without a count.
  void WriteBytes(ByteView bytes);

  int Position() const { return _position; }
  /// Later writes replace what stands there, for a length that is known only afterwards.
  void SetPosition(int64_t position);
  int Length() const { return static_cast<int>(_bytes.size()); }
  const Bytes& GetBytes() const { return _bytes; }

 private:
  Bytes _bytes;
  int _position = 0;
};

}  // namespace dravik
