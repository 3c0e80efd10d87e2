/*
 * Turns single values into compact wire bytes and back, mostly by way of seven-bit groups. Floats
 * may be scaled to whole numbers first, and text and blobs follow their byte count. Nothing is
 * kept between calls except the `PathState` that a path's caller passes in, so the elements must
 * be coded in order from 1 on. Both ends must agree on the scaling and sign settings, since the
 * bytes carry no mark of them.
 */
#include "net/wire/value_forms.h"

#include "base/math/numbers.h"
#include "base/text/text.h"
#include "net/wire/pb_assert.h"

namespace dravik::CPBBase {
namespace {

using enum ePB_SIGN_BIT_TRANSFER_METHOD;

constexpr float kFloatAsIntFactor = 100'000;
/// The first point of a path, elements 1 and 2, is absolute.
constexpr int kAbsolutePathElements = 2;

// The first byte of the form that keeps the sign there.
constexpr int kFirstByteBits = 6;
constexpr uint8_t kSignFlag = 1 << kFirstByteBits;
constexpr uint8_t kFirstByteMask = kSignFlag - 1;
constexpr size_t kLongestSignedNumber = 20;

// Packs the low six bits, the sign and the more-bytes flag into the first byte, and the rest into
// groups of seven. For -100 the low bits are 36 and the rest is 1, so the bytes are 36 + 64 + 128
// = 228 and then 1.
int EncodeSignInFirstByte(uint64_t magnitude, bool negative, Room room) {
  if (room.empty()) return -1;
  const uint64_t rest = magnitude >> kFirstByteBits;
  room[0] = (magnitude & kFirstByteMask) | (negative ? kSignFlag : 0) | (rest != 0 ? kMoreBytesFlag : 0);
  if (rest == 0) return 1;
  const int used = pbc_encode64(rest, room.subspan(1));
  return used > 0 ? used + 1 : used;
}

int DecodeScaled(ByteView data, float& value, float factor) {
  int64_t scaled = 0;
  const int used = pbc_decode_i64_no_sign_bit(data, scaled);
  value = static_cast<float>(scaled) / factor;
  return used;
}

// A failure returns -1 and leaves `content` untouched. The callers rely on this: their view starts
// empty, so their output ends up empty too.
int DecodeCounted(ByteView data, ByteView& content) {
  int64_t number = 0;
  const int used = pbc_decode_i64_no_sign_bit(data, number);
  const auto length = static_cast<uint32_t>(number);
  if (used <= 0 || length > data.size() - used) return -1;
  content = data.subspan(used, length);
  return used + static_cast<int>(length);
}

}  // namespace

// The sign travels only through `negative`, and a negative magnitude throws. With the sign in bit
// 0, 3 becomes 6 and -3 becomes 7, so small numbers of either sign stay short.
int pbc_encode_i64_with_sign_bit(int64_t magnitude, bool negative, Room room, ePB_SIGN_BIT_TRANSFER_METHOD method) {
  PBAssert::AssertTrue(magnitude >= 0);
  const auto bits = static_cast<uint64_t>(magnitude);
  switch (method) {
    case PB_NEGATIVE_BIT_TRANSFER_0_BIT: return pbc_encode64(bits << 1 | (negative ? 1 : 0), room);
    case PB_NEGATIVE_BIT_TRANSFER_FIRST_BYTE: return EncodeSignInFirstByte(bits, negative, room);
  }
  PBAssert::Fail();
}

int pbc_encode_blob(ByteView bytes, Room room) {
  if (bytes.size() > PB_MAX_STRING_LEN) return -1;
  const int used = pbc_encode64(bytes.size(), room);
  // `used` never exceeds the room, so the subtraction cannot wrap. A failure here leaves the
  // length already written.
  if (used <= 0 || bytes.size() > room.size() - used) return -1;
  std::ranges::copy(bytes, room.begin() + used);
  return used + static_cast<int>(bytes.size());
}

int pbc_encode_string(std::string_view text, Room room) { return pbc_encode_blob(AsBytes(text), room); }

int pbc_encode_float(float value, Room room, bool as_int) {
  if (as_int) return pbc_encode32(TruncToInt(value * kFloatAsIntFactor), room);
  if (room.size() < sizeof(value)) return -1;
  std::memcpy(room.data(), &value, sizeof(value));
  return sizeof(value);
}

int pbc_encode_coord(float value, Room room, bool scaled) {
  return scaled ? pbc_encode32(TruncToInt(PB_COORD_RATE * value), room) : pbc_encode_float(value, room);
}

int pbc_encode_path(float value, int index, Room room, PathState& path, bool scaled) {
  if (!scaled) return pbc_encode_float(value, room);
  PBAssert::AssertTrue(index > 0 && value >= 0);
  const int32_t position = TruncToInt(PB_COORD_RATE * value);
  // The state moves on before the write, even if the room then proves too small. Differences are
  // taken between scaled whole positions, so truncation does not pile up: x1 = 5 gives 50, x2 =
  // 4.5 gives 45, and the difference of -5 travels as 11.
  const int32_t previous = std::exchange(path.Last(index), position);
  if (index <= kAbsolutePathElements) return pbc_encode32(position, room);
  return pbc_encode32_ex(position - previous, room, true);
}

int pbc_decode_i64_with_sign_bit(ByteView data, int64_t& value, ePB_SIGN_BIT_TRANSFER_METHOD method) {
  const bool in_first_byte = method == PB_NEGATIVE_BIT_TRANSFER_FIRST_BYTE;
  PBAssert::AssertTrue(in_first_byte || method == PB_NEGATIVE_BIT_TRANSFER_0_BIT);
  value = 0;
  uint64_t bits = 0;
  int shift = 0;
  for (size_t used = 0; used < data.size(); ++used) {
    // Bounds a run of flagged bytes: a 21st byte throws.
    PBAssert::AssertTrue(used < kLongestSignedNumber);
    const int width = in_first_byte && used == 0 ? kFirstByteBits : 7;
    // Shifting a 64-bit number by 64 or more is undefined, so later groups are consumed but add
    // nothing.
    if (shift < 64) bits |= static_cast<uint64_t>(data[used] & ((1 << width) - 1)) << shift;
    shift += width;
    if (data[used] & kMoreBytesFlag) continue;

    const bool negative = in_first_byte ? data[0] & kSignFlag : bits & 1;
    const auto magnitude = static_cast<int64_t>(in_first_byte ? bits : bits >> 1);
    value = negative ? -magnitude : magnitude;
    return static_cast<int>(used) + 1;
  }
  return -3;
}

int pbc_decode_blob(ByteView data, Bytes& bytes) {
  ByteView content;
  const int used = DecodeCounted(data, content);
  bytes.assign(content.begin(), content.end());
  return used;
}

int pbc_decode_string(ByteView data, std::string& text) {
  ByteView content;
  const int used = DecodeCounted(data, content);
  if (content.size() > PB_MAX_STRING_LEN) {
    text.clear();
    return -1;
  }
  // Plain ASCII, the usual case, needs no check of its sequences and no copy beyond the one into the text.
  const std::string_view raw = AsText(content);
  if (std::ranges::all_of(raw, [](char byte) { return static_cast<uint8_t>(byte) < kMoreBytesFlag; })) {
    text.assign(raw);
  } else {
    text = ValidUtf8(raw);
  }
  return used;
}

int pbc_decode_float(ByteView data, float& value, bool as_int) {
  if (as_int) return DecodeScaled(data, value, kFloatAsIntFactor);
  value = 0;
  if (data.size() < sizeof(value)) return -1;
  value = LoadFixed<float>(data, 0);
  return sizeof(value);
}

int pbc_decode_coord(ByteView data, float& value, bool scaled) {
  return scaled ? DecodeScaled(data, value, PB_COORD_RATE) : pbc_decode_float(data, value);
}

int pbc_decode_path(ByteView data, int index, float& value, PathState& path, bool scaled) {
  if (!scaled) return pbc_decode_float(data, value);
  PBAssert::AssertTrue(index > 0);
  value = 0;
  const bool is_delta = index > kAbsolutePathElements;
  int64_t number = 0;
  const int used = pbc_decode_int64(data, number, is_delta);
  if (used <= 0) return used;
  int32_t& last = path.Last(index);
  // Reached only after a complete number, so cut-off data leave the state as it was. After 50, a
  // difference of -5 gives 45, which is 4.5.
  last = static_cast<int32_t>(is_delta ? last + number : number);
  PBAssert::AssertTrue(last >= 0);
  value = static_cast<float>(last) / PB_COORD_RATE;
  return used;
}

}  // namespace dravik::CPBBase
