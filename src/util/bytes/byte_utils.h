#pragma once

#include "util/bytes/binary_stream.h"

namespace dravik {

/// The kinds of byte-order mark.
NAMED_ENUM(Bomb, nobomb = 0, utf_8 = 1, utf_16_big_endian = 2, utf_16_little_endian = 3, utf_32_big_endian = 4,
           utf_32_little_endian = 5);

/// Variable-length integers, digests and other work on plain bytes.
namespace ByteUtils {

// Seven bits a byte, lowest first; bit 7 says that another byte follows.
void Write7BitEncodedInt(BinaryWriter& bw, int32_t value);
int32_t Read7BitEncodedInt(BinaryReader& br);
int32_t Read7BitEncodedInt(ByteView buff, int& start);

// Sign and magnitude in at most eight bytes. A value outside -2^56 to 2^56 - 1 throws `OverflowError`.
void Write7BitEncodedInt64(BinaryWriter& bw, int64_t num);
int64_t Read7BitEncodedInt64(BinaryReader& br);

// Two base-128 numbers: the value shifted right by 28 bits, then its low 28 bits.
void writeLongAs2int(BinaryWriter& bw, int64_t num);
int64_t readLongBy2int(BinaryReader& br);

/// The encoded text after its byte count.
void WriteEncryptString(BinaryWriter& bw, std::string_view str, Bytes (*encoder)(std::string_view) = ToBytes);

bool StartsWith(ByteView buff, int start, int count, ByteView item);
/// Whether `data` begins with `values`.
bool IsEqual(ByteView data, ByteView values);

Bomb GetBomb(ByteView data);
/// A text file's content as UTF-8: decoded as its byte-order mark says, which is dropped.
std::string DecodeText(ByteView data);

std::array<uint8_t, 16> GetMD5(ByteView data);
/// 32 upper-case hexadecimal digits.
std::string GetMD5(std::string_view data);
int64_t GetCRC32(ByteView data);

/// A hex dump of sixteen bytes a line.
std::string FormatBytes(ByteView bytes);
std::string FormatBytes(ByteView bytes, int start, int length);

}  // namespace ByteUtils
}  // namespace dravik
