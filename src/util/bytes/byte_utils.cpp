#include "util/bytes/byte_utils.h"

#include <openssl/evp.h>
#include <zlib.h>

namespace dravik::ByteUtils {
namespace {

using namespace std::string_view_literals;

constexpr uint8_t kGroupMask = 0x7F;
constexpr uint8_t kTopBit = 0x80;
// The last byte of the 64-bit form has the top bit set, then the sign, then six bits. An eighth byte is always the
// last, so it spends no bit on saying so: its sign is the top bit and it carries seven bits, 56 in all.
constexpr uint8_t kSignBit = 0x40;
constexpr int kEighthByteShift = 49;
constexpr int kMagnitudeBits = 56;
constexpr int kLowPartBits = 28;

struct Mark {
  Bomb kind;
  std::string_view bytes;
  int unit_size;
  bool big_endian;
};

// The UTF-32 marks come first: a little-endian one begins like that of UTF-16.
constexpr Mark kMarks[] = {
    {Bomb::utf_8, "\xEF\xBB\xBF", 1, false},
    {Bomb::utf_32_big_endian, "\0\0\xFE\xFF"sv, 4, true},
    {Bomb::utf_32_little_endian, "\xFF\xFE\0\0"sv, 4, false},
    {Bomb::utf_16_big_endian, "\xFE\xFF", 2, true},
    {Bomb::utf_16_little_endian, "\xFF\xFE", 2, false},
    {Bomb::nobomb, "", 1, false},
};

const Mark& MarkOf(ByteView data) {
  return *std::ranges::find_if(kMarks, [&](const Mark& mark) { return AsText(data).starts_with(mark.bytes); });
}

void AppendUtf16(std::u16string& text, uint32_t code) {
  if (code <= 0xFFFF) {
    text += static_cast<char16_t>(code);
  } else if (code <= 0x10FFFF) {
    text += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
    text += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
  } else {
    text += u'\uFFFD';
  }
}

ByteView Part(ByteView bytes, int start, int length) {
  BinaryReader reader(bytes);
  reader.SetPosition(start);
  return reader.ReadBytes(length);
}

}  // namespace

void Write7BitEncodedInt(BinaryWriter& bw, int32_t value) {
  auto bits = static_cast<uint32_t>(value);
  for (; bits > kGroupMask; bits >>= 7) bw.Write<uint8_t>(bits | kTopBit);
  bw.Write<uint8_t>(bits);
}

int32_t Read7BitEncodedInt(BinaryReader& br) {
  uint32_t bits = 0;
  for (int shift = 0; shift < 32; shift += 7) {
    const uint8_t byte = br.ReadByte();
    bits |= static_cast<uint32_t>(byte & kGroupMask) << shift;
    if (!(byte & kTopBit)) return static_cast<int32_t>(bits);
  }
  throw FormatError("Format_Bad7BitInt32");
}

int32_t Read7BitEncodedInt(ByteView buff, int& start) {
  BinaryReader reader(buff);
  reader.SetPosition(start);
  const int32_t value = Read7BitEncodedInt(reader);
  start = reader.Position();
  return value;
}

void Write7BitEncodedInt64(BinaryWriter& bw, int64_t num) {
  const bool negative = num < 0;
  int64_t magnitude = negative ? ~num : num;
  if (magnitude >> kMagnitudeBits) throw OverflowError(Format("{0} does not fit eight bytes", num));
  int shift = 0;
  for (; magnitude >= kSignBit && shift < kEighthByteShift; magnitude >>= 7, shift += 7) {
    bw.Write<uint8_t>(magnitude & kGroupMask);
  }
  const uint8_t marker = shift == kEighthByteShift ? (negative ? kTopBit : 0) : kTopBit | (negative ? kSignBit : 0);
  bw.Write<uint8_t>(magnitude | marker);
}

int64_t Read7BitEncodedInt64(BinaryReader& br) {
  int64_t magnitude = 0;
  for (int shift = 0;; shift += 7) {
    const int64_t byte = br.ReadByte();
    if (shift < kEighthByteShift && !(byte & kTopBit)) {
      magnitude |= byte << shift;
      continue;
    }
    const uint8_t sign_bit = shift == kEighthByteShift ? kTopBit : kSignBit;
    magnitude |= (byte & (sign_bit - 1)) << shift;
    return byte & sign_bit ? ~magnitude : magnitude;
  }
}

void writeLongAs2int(BinaryWriter& bw, int64_t num) {
  Write7BitEncodedInt(bw, static_cast<int32_t>(num >> kLowPartBits));
  Write7BitEncodedInt(bw, static_cast<int32_t>(num & ((1 << kLowPartBits) - 1)));
}

int64_t readLongBy2int(BinaryReader& br) {
  const int64_t high = Read7BitEncodedInt(br);
  return high << kLowPartBits | static_cast<uint32_t>(Read7BitEncodedInt(br));
}

void WriteEncryptString(BinaryWriter& bw, std::string_view str, Bytes (*encoder)(std::string_view)) {
  bw.Write(AsText(encoder(str)));
}

bool StartsWith(ByteView buff, int start, int count, ByteView item) {
  return count >= std::ssize(item) && IsEqual(Part(buff, start, static_cast<int>(item.size())), item);
}

bool IsEqual(ByteView data, ByteView values) { return AsText(data).starts_with(AsText(values)); }

Bomb GetBomb(ByteView data) { return MarkOf(data).kind; }

std::string DecodeText(ByteView data) {
  const Mark& mark = MarkOf(data);
  data = data.subspan(mark.bytes.size());
  if (mark.unit_size == 1) return ValidUtf8(AsText(data));
  std::u16string text;
  for (; std::ssize(data) >= mark.unit_size; data = data.subspan(mark.unit_size)) {
    uint32_t unit = 0;
    for (int i = 0; i < mark.unit_size; ++i) unit = unit << 8 | data[mark.big_endian ? i : mark.unit_size - 1 - i];
    AppendUtf16(text, unit);
  }
  return ToUtf8(text);
}

std::array<uint8_t, 16> GetMD5(ByteView data) {
  std::array<uint8_t, 16> digest{};
  if (!EVP_Digest(data.data(), data.size(), digest.data(), nullptr, EVP_md5(), nullptr))
    throw Error("MD5 is not available");
  return digest;
}

std::string GetMD5(std::string_view data) {
  std::string text;
  for (const uint8_t byte : GetMD5(AsBytes(data))) text += ToText(byte, "X2");
  return text;
}

int64_t GetCRC32(ByteView data) { return static_cast<int64_t>(crc32_z(0, data.data(), data.size())); }

std::string FormatBytes(ByteView bytes) {
  constexpr size_t kBytesPerLine = 16;
  std::string text;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const size_t column = i % kBytesPerLine;
    if (column == 0) text += Format("{0:X8}  ", i);
    text += Format("{0:X2}", bytes[i]);
    text += column + 1 == kBytesPerLine ? "\n" : column + 1 == kBytesPerLine / 2 ? " - " : " ";
  }
  return text;
}

std::string FormatBytes(ByteView bytes, int start, int length) { return FormatBytes(Part(bytes, start, length)); }

}  // namespace dravik::ByteUtils
