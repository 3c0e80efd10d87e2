#pragma once

#include "net/codec/message_info.h"
#include "net/wire/bin_byte_buf_writer.h"

/// Turns a record into a payload. A record is a table: its highest field id, a bitmap of the present ids, then for
/// each of them a 16-bit length and the value. Lists start with their count; nested records are tables again.
namespace dravik::CPBEncode {

struct Result {
  /// Empty on success. After a failure the writer holds a part of the record, which must not be sent.
  std::string error;
  /// The record as text, while `PBLoggerConsole::g_bDumpTableTxt` is set.
  std::string text;

  explicit operator bool() const { return error.empty(); }
};

/// Appends to the writer and leaves it in PBC mode. A null element of a list or int hash throws `NullError`.
Result Encode(const CPBMessageInfo* description, const IPBData* record, BinByteBufWriter& writer);
/// Uses the description registered for the opcode; without one, it registers that of the record's class.
Result Encode(int32_t opcode, const IPBData& record, BinByteBufWriter& writer);
/// The payload of a record by its own description; a failure throws `FormatError`.
Bytes ToPayload(const IPBData& record);

}  // namespace dravik::CPBEncode
