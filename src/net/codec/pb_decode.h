#pragma once

#include "net/codec/message_info.h"

/// Turns a payload into a new record. Fields that the description lacks are skipped, so a peer may add some.
namespace dravik::CPBDecode {

// What one payload may ask for: two bytes on the wire are enough for a large record in memory.
inline constexpr int kMaxDepth = 64;
inline constexpr int kMaxRecords = 262'144;

struct Result {
  /// Null on failure.
  Ref<IPBData> record;
  /// Empty on success, and after a failure that the reader has logged.
  std::string error;
  /// The record as text, while `PBLoggerConsole::g_bDumpTableTxt` is set.
  std::string text;
  int bytes_read = 0;
};

/// The payload must be exactly one table, and no table may mark a field 0. Data that end within a length or a wide
/// number fail `PBAssert`, and a repeated key of an int hash throws `KeyError`.
Result Decode(const CPBMessageInfo* description, ByteView payload);
/// Uses the description registered for the opcode.
Result Decode(int32_t opcode, ByteView payload);
/// Into a record of the description's class. The fields that the payload lacks keep their values, so this suits a
/// record whose fields are all required.
Result Decode(const CPBMessageInfo* description, ByteView payload, Ref<IPBData> record);

/// The record of a known class; every failure throws.
Ref<IPBData> FromPayload(const CPBMessageInfo& description, ByteView payload);
template <std::derived_from<IPBData> T>
Ref<T> FromPayload(ByteView payload) {
  return Cast<T>(FromPayload(GetPBMsgInfo<T>(), payload));
}

}  // namespace dravik::CPBDecode
