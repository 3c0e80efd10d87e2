/*
 * Encodes values at the write position, at full width or, in PBC mode, through the `CPBBase`
 * forms. `_buffer` is the view that writes go through; it covers either `_own_buffer`, which can
 * grow, or the array given to `Init`, which cannot. Each resize of the own buffer must therefore
 * be followed by pointing the view at it again. Traces come before the write, so they show where a
 * value starts, counted from `_write_from`.
 */
#include "net/wire/bin_byte_buf_writer.h"

#include "base/text/format.h"
#include "net/wire/pb_logger.h"

namespace dravik {
namespace {

using CPBBase::Room;

constexpr size_t kInitialSize = 64;
constexpr std::string_view kValueTrace = "CurrentPos:{0} value:{1}";

}  // namespace

template <class... Args>
void BinByteBufWriter::Trace(std::string_view operation, std::string_view format, const Args&... args) const {
  if (!_trace) return;
  if (IPBLogger* logger = CPBBase::g_pIPBLogger)
    logger->WriteLog("INFO", operation, Format(format, GetLength(), args...));
}

void BinByteBufWriter::TraceUnsigned(const char* operation, uint64_t value) const {
  Trace(operation, kValueTrace, value);
}

void BinByteBufWriter::TraceSigned(const char* operation, int64_t value, bool sign_bit) const {
  Trace(operation, "CurrentPos:{0} value:{1} bSignBit:{2}", value, sign_bit);
}

BinByteBufWriter::BinByteBufWriter() : _own_buffer(kInitialSize), _buffer(_own_buffer) {}

BinByteBufWriter::BinByteBufWriter(Bytes room) : _own_buffer(std::move(room)) {
  // Zeroed, as a new buffer is.
  _own_buffer.clear();
  // Clearing keeps the capacity, and resizing up to it zeroes the bytes without allocating. A
  // capacity of 200 gives 200 bytes of room, one of 10 gives 64.
  _own_buffer.resize(std::max(_own_buffer.capacity(), kInitialSize));
  _buffer = _own_buffer;
}

void BinByteBufWriter::Init(std::span<uint8_t> array, int write_from) {
  PBAssert::AssertTrue(write_from >= 0 && write_from <= std::ssize(array));
  // The bytes before `write_from` are zeroed too, so a header placed there must be filled in after
  // this call.
  std::ranges::fill(array, 0);
  _buffer = array;
  _is_callers_array = true;
  _write_pos = _write_from = write_from;
}

bool BinByteBufWriter::Grow(size_t size) {
  // Positions are handed out as int, hence the limit.
  if (_is_callers_array || size > std::numeric_limits<int>::max()) return false;
  // Rounding up to a power of two keeps reallocations few: a need of 65 bytes gives 128.
  _own_buffer.resize(std::bit_ceil(size));
  _buffer = _own_buffer;
  return true;
}

void BinByteBufWriter::Reserve(size_t size) {
  if (_is_callers_array || size <= _buffer.size() || size > std::numeric_limits<int>::max()) return;
  _own_buffer.resize(size);
  _buffer = _own_buffer;
}

Bytes BinByteBufWriter::TakeData() && {
  // The caller keeps its array, so the written part is copied out.
  if (_is_callers_array) return {Data().begin(), Data().end()};
  // Only `Init` sets `_write_from`, so in an own buffer the data starts at 0 and cutting at the
  // write position is enough. The view is emptied because its memory leaves with the result; a
  // later write grows a new buffer.
  _own_buffer.resize(std::exchange(_write_pos, 0));
  _buffer = {};
  return std::exchange(_own_buffer, {});
}

bool BinByteBufWriter::WriteFloat(float value) {
  Trace("WriteFloat", kValueTrace, value);
  if (!_pbc) return WriteFixed(value);
  return WriteForm(kNumberRoom, [=](Room room) { return CPBBase::pbc_encode_float(value, room); });
}

// The cast to unsigned keeps the bits of a negative number, which `ReadFloatAsInt` takes back as
// an int64.
bool BinByteBufWriter::WriteFloatAsInt(float value, int rate) {
  PBAssert::AssertTrue(rate > 0);
  if (_trace) Trace(Format("WriteFloat{0}", rate), kValueTrace, value);
  if (!_pbc) return WriteFixed(value);
  // Only a caller's array can lack the room, and a scaled float that is not written is a broken packet.
  PBAssert::AssertTrue(WriteUnsigned(static_cast<uint64_t>(TruncToInt<int64_t>(value * CPBBase::kScaledFloatFactor))));
  return true;
}

bool BinByteBufWriter::WriteCoord(float value) {
  Trace("WriteCoord", kValueTrace, value);
  if (!_pbc) return WriteFixed(value);
  return WriteForm(kNumberRoom, [=](Room room) { return CPBBase::pbc_encode_coord(value, room); });
}

bool BinByteBufWriter::WritePath(float value, int index) {
  Trace("WritePath", "CurrentPos:{0} value:{1} iArrayIdx:{2} iLastX_Read:{3} iLastY_Read:{4}", value, index,
        _path.iLastX, _path.iLastY);
  if (!_pbc) return WriteFixed(value);
  // `_path` is captured by reference because the encoding works on state kept between elements;
  // they must be written in order, as they are read.
  return WriteForm(kNumberRoom, [&](Room room) { return CPBBase::pbc_encode_path(value, index, room, _path); });
}

bool BinByteBufWriter::WritePath(std::span<const float> path) {
  int index = 0;
  // The count is of floats, not points: three points give 6, then elements 1 to 6.
  return WriteUInt32(path.size()) && std::ranges::all_of(path, [&](float value) { return WritePath(value, ++index); });
}

bool BinByteBufWriter::WriteString(std::string_view text) {
  Trace("WriteString", kValueTrace, text);
  // Text has this form in either mode. The extra room is for the length, so 100 bytes of text ask
  // for 116, and a caller's array with less left refuses it.
  return WriteForm(text.size() + kNumberRoom, [=](Room room) { return CPBBase::pbc_encode_string(text, room); });
}

bool BinByteBufWriter::WriteBlob(ByteView bytes) {
  Trace("WriteBlob", "CurrentPos:{0} BLOB uLen:{1}", bytes.size());
  return WriteForm(bytes.size() + kNumberRoom, [=](Room room) { return CPBBase::pbc_encode_blob(bytes, room); });
}

// No length is stored, so the reading side must know the count for `ReadBytes`.
bool BinByteBufWriter::WriteBytes(ByteView bytes) {
  Trace("WriteBytes", kValueTrace, bytes.size());
  if (!ReAllocBuf(_write_pos + bytes.size())) return false;
  std::ranges::copy(bytes, _buffer.begin() + _write_pos);
  _write_pos += bytes.size();
  return true;
}

bool BinByteBufWriter::WriteObj(const Value& value, bool sign_bit) {
  // The kind is not written, so the reader must know which type to expect. Any kind not listed
  // fails the assertion.
  switch (value.GetKind()) {
    case Value::Kind::kBool: return WriteBool(value.To<bool>());
    case Value::Kind::kInt32: return WriteInt32(value.To<int32_t>(), sign_bit);
    case Value::Kind::kInt64: return WriteInt64(value.To<int64_t>(), sign_bit);
    case Value::Kind::kFloat: return WriteFloat(value.To<float>());
    case Value::Kind::kText: return WriteString(value.Text());
    default: PBAssert::Fail();
  }
}

}  // namespace dravik
