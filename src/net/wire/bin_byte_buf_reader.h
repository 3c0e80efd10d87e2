#pragma once

#include "base/objects/optional.h"
#include "net/wire/pb_assert.h"
#include "net/wire/value_forms.h"

namespace dravik {

/// Reads what `BinByteBufWriter` writes, in place, from bytes that it does not own. A form that returns false
/// has left the position as it was; every other failure, and reading with no byte left, fails `PBAssert`.
class BinByteBufReader {
 public:
  BinByteBufReader() = default;
  explicit BinByteBufReader(ByteView buffer, int read_from = 0) { Init(buffer, read_from); }

  /// Reads from `read_from` to the end of `buffer`; the mode stays.
  void Init(ByteView buffer, int read_from = 0);
  void SetPBC(bool pbc) { _pbc = pbc; }
  bool IsPBC() const { return _pbc; }
  void enableTraceBin(bool trace) { _trace = trace; }

  bool ReadInt16(int16_t& value, bool sign_bit = false) { return ReadInteger("ReadInt16", value, sign_bit); }
  bool ReadInt32(int32_t& value, bool sign_bit = false) { return ReadInteger("ReadInt32", value, sign_bit); }
  bool ReadUInt16(uint16_t& value) { return ReadInteger("ReadUInt16", value, false); }
  bool ReadUInt32(uint32_t& value) { return ReadInteger("ReadUInt32", value, false); }
  bool ReadString(std::string& text);
  bool ReadBlob(Bytes& bytes);

  uint8_t ReadByte() { return ReadFixed<uint8_t>("ReadByte"); }
  int8_t ReadSByte() { return static_cast<int8_t>(ReadByte()); }
  bool ReadBool() { return ReadByte() != 0; }
  int16_t ReadInt16(bool sign_bit = false) { return RequireInteger<int16_t>("ReadInt16", sign_bit); }
  int32_t ReadInt32(bool sign_bit = false) { return RequireInteger<int32_t>("ReadInt32", sign_bit); }
  int64_t ReadInt64(bool sign_bit = false) { return RequireInteger<int64_t>("ReadInt64", sign_bit); }
  uint16_t ReadUInt16() { return RequireInteger<uint16_t>("ReadUInt16", false); }
  uint32_t ReadUInt32() { return RequireInteger<uint32_t>("ReadUInt32", false); }
  uint64_t ReadUInt64() { return RequireInteger<uint64_t>("ReadUInt64", false); }
  float ReadFloat();
  float ReadFloatAsInt(int rate);
  float ReadFloat1000() { return ReadFloatAsInt(1000); }
  float ReadFloat100() { return ReadFloatAsInt(100); }
  float ReadFloat10() { return ReadFloatAsInt(10); }
  float ReadCoord();
  /// One element of x1, y1, x2, y2 and so on, numbered from 1.
  float ReadPath(int index);
  /// A whole path; absent when its count is unreadable or more than the bytes left.
  Optional<Array<float>> ReadPath();
  std::string ReadString();
  /// Fills `bytes` with the bytes as they are.
  void ReadBytes(std::span<uint8_t> bytes);
  // These two ignore the mode.
  int32_t ReadInt32WithSignBit();
  uint16_t nonPBCReadUShort() { return ReadFixed<uint16_t>("nonPBCReadUShort"); }

  /// Logs an error and returns false for a length that is negative or more than the bytes left.
  bool SkipBytes(int length);
  /// The bytes after the read position, for a caller that reads a value there itself and then passes it with
  /// `Skip`, which does not check the count.
  ByteView Unread() const { return Rest(); }
  void Skip(size_t count) { _read_pos += count; }
  /// At an index of the buffer; the position stays.
  uint8_t GetByte(int position) const {
    PBAssert::AssertTrue(position >= 0 && position < std::ssize(_buffer));
    return _buffer[position];
  }
  ByteView GetBuffer() const { return _buffer; }
  int GetDataLeft() const { return static_cast<int>(_buffer.size() - _read_pos); }
  int GetReadPos() const { return static_cast<int>(_read_pos); }
  int GetReadFrom() const { return _read_from; }

 private:
  ByteView Rest() const { return _buffer.subspan(_read_pos); }

  template <class T>
  T ReadFixed(const char* operation) {
    if (Rest().size() < sizeof(T)) [[unlikely]]
      Fail(operation);
    const T value = LoadFixed<T>(Rest(), 0);
    _read_pos += sizeof(T);
    if (_trace) [[unlikely]]
      TraceValue(operation, std::to_string(value));
    return value;
  }
  template <class T>
  bool ReadInteger(const char* operation, T& value, bool sign_bit) {
    if (!_pbc) {
      value = ReadFixed<T>(operation);
      return true;
    }
    if (Rest().empty()) [[unlikely]]
      Fail(operation);
    // A number below 128 is its own single byte.
    if (const uint8_t first = _buffer[_read_pos]; first < CPBBase::kMoreBytesFlag && !sign_bit) [[likely]] {
      value = static_cast<T>(first);
      ++_read_pos;
      if (_trace) [[unlikely]]
        TraceInteger(operation, value, std::is_signed_v<T>, sign_bit);
      return true;
    }
    int64_t number = 0;
    const int used = CPBBase::pbc_decode_int64(Rest(), number, sign_bit);
    value = static_cast<T>(number);
    if (!Advance(operation, used)) return false;
    if (_trace) [[unlikely]]
      TraceInteger(operation, value, std::is_signed_v<T>, sign_bit);
    return true;
  }
  template <class T>
  T RequireInteger(const char* operation, bool sign_bit) {
    T value = 0;
    PBAssert::AssertTrue(ReadInteger(operation, value, sign_bit));
    return value;
  }
  template <class Form>
  float ReadFloatForm(const char* operation, Form form);

  /// Takes the result of a value form.
  bool Advance(const char* operation, int used) {
    if (used > 0) _read_pos += used;
    else ReportFailure(operation);
    return used > 0;
  }
  void ReportFailure(const char* operation) const;
  [[noreturn]] void Fail(const char* operation) const;
  void TraceValue(const char* operation, std::string_view value) const;
  void TraceInteger(const char* operation, int64_t bits, bool is_signed, bool sign_bit) const;
  template <class... Args>
  void WriteLog(const char* operation, std::string_view format, const Args&... args) const;

  ByteView _buffer;
  size_t _read_pos = 0;
  int _read_from = 0;
  bool _pbc = false;
  bool _trace = PBC::PBC_ENABLE_DEBUG_BIN_PKG;
  CPBBase::PathState _path;
};

}  // namespace dravik
