#pragma once

#include "base/records/value.h"
#include "net/wire/pb_assert.h"
#include "net/wire/value_forms.h"

namespace dravik {

/// Writes little-endian values into a growing buffer, or into a caller's array. Integers have their full width,
/// or in PBC mode their compact form. A write that returns false has written nothing.
class BinByteBufWriter {
 public:
  BinByteBufWriter();
  /// Writes from the start of `room`, zeroed, in its memory: on the bytes that an earlier writer gave away by
  /// `TakeData`, it allocates nothing until it needs more than that writer did.
  explicit BinByteBufWriter(Bytes room);
  BinByteBufWriter(BinByteBufWriter&&) = default;
  BinByteBufWriter& operator=(BinByteBufWriter&&) = default;

  /// Zeroes the array and writes into it from now on, starting at `write_from`.
  void Init(std::span<uint8_t> array, int write_from = 0);
  void SetPBC(bool pbc) { _pbc = pbc; }
  void enableTraceBin(bool trace) { _trace = trace; }

  bool WriteByte(uint8_t value) { return Traced("WriteByte", value).WriteFixed(value); }
  bool WriteSByte(int8_t value) { return WriteByte(static_cast<uint8_t>(value)); }
  bool WriteBool(bool value) { return WriteByte(value ? 1 : 0); }
  bool WriteInt16(int16_t value, bool sign_bit = false) { return WriteSigned("WriteInt16", value, sign_bit); }
  bool WriteInt32(int32_t value, bool sign_bit = false) { return WriteSigned("WriteInt32", value, sign_bit); }
  bool WriteInt64(int64_t value, bool sign_bit = false) { return WriteSigned("WriteInt64", value, sign_bit); }
  bool WriteUInt16(uint16_t value) { return Traced("WriteUInt16", value).WriteUnsigned(value); }
  bool WriteUInt32(uint32_t value) { return Traced("WriteUInt32", value).WriteUnsigned(value); }
  bool WriteUInt64(uint64_t value) { return Traced("WriteUInt64", value).WriteUnsigned(value); }
  bool WriteFloat(float value);
  bool WriteFloatAsInt(float value, int rate);
  bool WriteFloat1000(float value) { return WriteFloatAsInt(value, 1000); }
  bool WriteFloat100(float value) { return WriteFloatAsInt(value, 100); }
  bool WriteFloat10(float value) { return WriteFloatAsInt(value, 10); }
  bool WriteCoord(float value);
  /// One element of x1, y1, x2, y2 and so on, numbered from 1.
  bool WritePath(float value, int index);
  bool WritePath(std::span<const float> path);
  bool WriteString(std::string_view text);
  bool WriteBlob(ByteView bytes);
  /// The bytes as they are, without a length.
  bool WriteBytes(ByteView bytes);
  /// A bool, integer, float or text in the form of its own type.
  bool WriteObj(const Value& value, bool sign_bit = false);
  bool nonPBCWriteUShort(uint16_t value) { return Traced("nonPBCWriteUShort", value).WriteFixed(value); }
  bool nonPBCWriteUInt(uint32_t value) { return Traced("nonPBCWriteUInt", value).WriteFixed(value); }

  // At an index of the buffer, with the full width; the write position stays.
  uint8_t GetByte(int position) const { return *At(position, 1); }
  uint16_t GetUInt16(int position) const { return LoadFixed<uint16_t>({At(position, 2), 2}, 0); }
  void SetByte(int position, uint8_t value) { *At(position, 1) = value; }
  void SetUInt16(int position, uint16_t value) { std::memcpy(At(position, 2), &value, 2); }
  void SetUInt32(int position, uint32_t value) { std::memcpy(At(position, 4), &value, 4); }
  /// The written bytes from an index on, to be changed in place.
  uint8_t* WrittenAt(int position, size_t width) { return At(position, width); }

  /// Whether the buffer has, or could be grown to, this size.
  bool ReAllocBuf(size_t size) { return size <= _buffer.size() || Grow(size); }
  /// Grows the writer's own buffer to exactly this size at once, for a caller that knows about what it will write;
  /// a later write beyond it grows the buffer as usual.
  void Reserve(size_t size);
  /// Room for `size` bytes at the write position, for a caller that writes there itself and then moves on with
  /// `Advance`; null when the buffer cannot grow so far. Valid until the next write.
  uint8_t* RoomAt(size_t size) { return ReAllocBuf(_write_pos + size) ? _buffer.data() + _write_pos : nullptr; }
  /// The same without growing the buffer: whether it has the room now, and where it starts.
  bool HasRoom(size_t size) const { return _write_pos + size <= _buffer.size(); }
  uint8_t* Cursor() const { return _buffer.data() + _write_pos; }
  /// The end of the buffer's room as it is now; valid until the next write.
  uint8_t* End() const { return _buffer.data() + _buffer.size(); }
  void Advance(size_t count) { _write_pos += count; }
  /// Moves the write position to a cursor within the room, as a caller that wrote up to there sees it.
  void MoveTo(const uint8_t* cursor) { _write_pos = cursor - _buffer.data(); }
  /// What has been written; valid until the next write.
  ByteView Data() const { return _buffer.subspan(_write_from, GetLength()); }
  /// Gives the written bytes away, without a copy where the buffer is the writer's own.
  Bytes TakeData() &&;
  int GetLength() const { return GetWritePos() - _write_from; }
  int GetWritePos() const { return static_cast<int>(_write_pos); }
  int GetWriteFrom() const { return _write_from; }
  int GetBufLeft() const {
    return _is_callers_array ? static_cast<int>(_buffer.size() - _write_pos) : std::numeric_limits<int>::max();
  }

 private:
  /// More than the longest compact number.
  static constexpr size_t kNumberRoom = 16;

  template <class T>
  bool WriteFixed(T value) {
    const size_t position = _write_pos;
    if (!ReAllocBuf(position + sizeof(T))) return false;
    std::memcpy(_buffer.data() + position, &value, sizeof(T));
    _write_pos = position + sizeof(T);
    return true;
  }
  template <class Form>
  bool WriteForm(size_t room, Form form) {
    const size_t position = _write_pos;
    if (!ReAllocBuf(position + room)) return false;
    const int used = form(_buffer.subspan(position, room));
    if (used > 0) _write_pos = position + used;
    return used > 0;
  }
  template <class T>
  bool WriteUnsigned(T value) {
    if (!_pbc) return WriteFixed(value);
    return WriteForm(kNumberRoom, [=](CPBBase::Room room) { return CPBBase::pbc_encode64(value, room); });
  }
  template <class T>
  bool WriteSigned(const char* operation, T value, bool sign_bit) {
    if (_trace) [[unlikely]]
      TraceSigned(operation, value, sign_bit);
    if (!_pbc) return WriteFixed(value);
    return WriteForm(kNumberRoom, [=](CPBBase::Room room) {
      if constexpr (sizeof(T) == sizeof(int64_t)) return CPBBase::pbc_encode64_ex(value, room, sign_bit);
      else return CPBBase::pbc_encode32_ex(value, room, sign_bit);
    });
  }

  uint8_t* At(int position, size_t width) const {
    PBAssert::AssertTrue(position >= 0 && position + width <= _buffer.size());
    return _buffer.data() + position;
  }
  bool Grow(size_t size);

  BinByteBufWriter& Traced(const char* operation, uint64_t value) {
    if (_trace) [[unlikely]]
      TraceUnsigned(operation, value);
    return *this;
  }
  void TraceUnsigned(const char* operation, uint64_t value) const;
  void TraceSigned(const char* operation, int64_t value, bool sign_bit) const;
  template <class... Args>
  void Trace(std::string_view operation, std::string_view format, const Args&... args) const;

  Bytes _own_buffer;
  std::span<uint8_t> _buffer;
  size_t _write_pos = 0;
  int _write_from = 0;
  bool _is_callers_array = false;
  bool _pbc = false;
  bool _trace = PBC::PBC_ENABLE_DEBUG_BIN_PKG;
  CPBBase::PathState _path;
};

}  // namespace dravik
