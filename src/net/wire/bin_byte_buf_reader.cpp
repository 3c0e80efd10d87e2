/*
 * Decodes values at the read position of a borrowed byte view, either at full width or, in PBC
 * mode, through the `CPBBase` forms. A form reports how many bytes it used, and `Advance` moves
 * the position by that count or logs the failure. The bool-returning reads pass a failure on to
 * the caller, while the value-returning ones assert. Traces are written after the position has
 * moved, so they show where a value ended, counted from `_read_from`.
 */
#include "net/wire/bin_byte_buf_reader.h"

#include "base/text/format.h"
#include "core/log/log.h"
#include "net/wire/pb_logger.h"

namespace dravik {

template <class... Args>
void BinByteBufReader::WriteLog(const char* operation, std::string_view format, const Args&... args) const {
  if (IPBLogger* logger = CPBBase::g_pIPBLogger) {
    logger->WriteLog("INFO", operation, Format(format, GetReadPos() - _read_from, args...));
  }
}

void BinByteBufReader::ReportFailure(const char* operation) const { WriteLog(operation, "CurrentPos:{0} failed!!!!"); }

void BinByteBufReader::Fail(const char* operation) const {
  ReportFailure(operation);
  PBAssert::Fail();
}

void BinByteBufReader::TraceValue(const char* operation, std::string_view value) const {
  WriteLog(operation, "CurrentPos:{0} val:{1} ", value);
}

// `bits` carries every integer type as int64. An unsigned value above the int64 range arrives
// negative, and the cast back to uint64 restores it for the log.
void BinByteBufReader::TraceInteger(const char* operation, int64_t bits, bool is_signed, bool sign_bit) const {
  if (is_signed) WriteLog(operation, "CurrentPos:{0}  bSignBit:{1} val:{2}", sign_bit, bits);
  else TraceValue(operation, ToText(static_cast<uint64_t>(bits)));
}

void BinByteBufReader::Init(ByteView buffer, int read_from) {
  // `read_from` may equal the size, which leaves nothing to read. The check keeps `Rest` within
  // the buffer.
  PBAssert::AssertTrue(read_from >= 0 && read_from <= std::ssize(buffer));
  _buffer = buffer;
  _read_pos = _read_from = read_from;
}

template <class Form>
float BinByteBufReader::ReadFloatForm(const char* operation, Form form) {
  if (!_pbc) return ReadFixed<float>(operation);
  float value = 0;
  // The form decodes from `Rest` before `Advance` moves the position, and a result of 0 or less
  // fails the assertion.
  PBAssert::AssertTrue(Advance(operation, form(value)));
  if (_trace) TraceValue(operation, ToText(value));
  return value;
}

float BinByteBufReader::ReadFloat() {
  return ReadFloatForm("ReadFloat", [&](float& value) { return CPBBase::pbc_decode_float(Rest(), value); });
}

float BinByteBufReader::ReadFloatAsInt(int rate) {
  PBAssert::AssertTrue(rate > 0);
  // The formatted name is a temporary that lives until the whole return expression is done, so the
  // pointer stays valid during the read. `rate` only names the operation; the divisor is the same
  // for every rate, as in `WriteFloatAsInt`.
  return ReadFloatForm(Format("ReadFloat{0}", rate).c_str(), [&](float& value) {
    int64_t scaled = 0;
    const int used = CPBBase::pbc_decode_i64_no_sign_bit(Rest(), scaled);
    value = static_cast<float>(scaled) / CPBBase::kScaledFloatFactor;
    return used;
  });
}

float BinByteBufReader::ReadCoord() {
  return ReadFloatForm("ReadCoord", [&](float& value) { return CPBBase::pbc_decode_coord(Rest(), value); });
}

float BinByteBufReader::ReadPath(int index) {
  // `_path` carries state from one element to the next, so elements are read in order.
  return ReadFloatForm("ReadPath", [&](float& value) { return CPBBase::pbc_decode_path(Rest(), index, value, _path); });
}

Optional<Array<float>> BinByteBufReader::ReadPath() {
  uint32_t count = 0;
  // An element takes at least one byte, so a count of 1000 with 20 bytes left cannot be true.
  // Checking first avoids allocating for it.
  if (!ReadUInt32(count) || count > Rest().size()) return std::nullopt;
  Array<float> path(static_cast<int>(count));
  for (int i = 0; i < path.size(); ++i) path[i] = ReadPath(i + 1);
  return path;
}

bool BinByteBufReader::ReadString(std::string& text) {
  if (!Advance("ReadString", CPBBase::pbc_decode_string(Rest(), text))) return false;
  if (_trace) TraceValue("ReadString", text);
  return true;
}

std::string BinByteBufReader::ReadString() {
  std::string text;
  PBAssert::AssertTrue(ReadString(text));
  return text;
}

bool BinByteBufReader::ReadBlob(Bytes& bytes) {
  if (!Advance("ReadBlob", CPBBase::pbc_decode_blob(Rest(), bytes))) return false;
  if (_trace) WriteLog("ReadBlob", "CurrentPos:{0} BLOB len:{1} ", bytes.size());
  return true;
}

void BinByteBufReader::ReadBytes(std::span<uint8_t> bytes) {
  if (bytes.size() > Rest().size()) Fail("ReadBytes");
  std::ranges::copy(Rest().first(bytes.size()), bytes.begin());
  _read_pos += bytes.size();
}

int32_t BinByteBufReader::ReadInt32WithSignBit() {
  // Asking for the sign bit also bypasses the single-byte shortcut in `ReadInteger`.
  const ScopedValue compact(_pbc, true);
  return RequireInteger<int32_t>("ReadInt32WithSignBit", true);
}

bool BinByteBufReader::SkipBytes(int length) {
  if (length < 0) {
    Log::LogError("SkipBytes iLen:{0} ", length);
    return false;
  }
  // A length equal to the bytes left is accepted and ends the reading.
  if (length > GetDataLeft()) {
    Log::LogError("SkipBytes iLen:{0} >iLenLeft:{1} ", length, GetDataLeft());
    return false;
  }
  _read_pos += length;
  return true;
}

}  // namespace dravik
