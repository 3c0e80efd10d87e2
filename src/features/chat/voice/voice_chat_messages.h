#pragma once

#include "base/records/record_tables.h"
#include "net/codec/message.h"
#include "net/opcodes/social/chat.h"

/// The voice messages' uploads and downloads, on the voice connection. The voice server's address (1556, 1557)
/// travels as JSON on the game connection and has no record.
namespace dravik::PackVoiceChat {

struct C2V_VOICE_CHAT_DATA : IPBData {
  MESSAGE(C2V_VOICE_CHAT_DATA);
  FIELD(1, Required<uint64_t>, gcid);
  FIELD(2, Required<uint32_t>, seq);
  FIELD(3, Required<uint32_t>, seconds);
  FIELD(4, Required<Bytes>, voiceData);
  FIELD(5, Optional<uint8_t>, vrt);
};

struct V2C_VOICE_CHAT_DATA : IPBData {
  MESSAGE(V2C_VOICE_CHAT_DATA);
  FIELD(1, Required<uint64_t>, gcid);
  FIELD(2, Required<uint32_t>, seq);
  FIELD(3, Required<std::string>, voice_id);
  FIELD(4, Optional<uint8_t>, vrt);
};

struct C2V_GET_VOICE_CHAT_DATA : IPBData {
  MESSAGE(C2V_GET_VOICE_CHAT_DATA);
  FIELD(1, Required<uint64_t>, gcid);
  FIELD(2, Required<std::string>, voice_id);
  FIELD(3, Optional<uint8_t>, vrt);
};

struct V2C_GET_VOICE_CHAT_DATA : IPBData {
  MESSAGE(V2C_GET_VOICE_CHAT_DATA);
  FIELD(1, Required<uint64_t>, gcid);
  FIELD(2, Required<std::string>, voice_id);
  FIELD(3, Required<Bytes>, voiceData);
  FIELD(4, Optional<uint8_t>, vrt);
};

}  // namespace dravik::PackVoiceChat

// The field tables of these records are built once, in voice_chat_messages.cpp.
// clang-format off
#define DRAVIK_VOICE_CHAT_MESSAGES_RECORDS(R)       \
  R(dravik::PackVoiceChat::C2V_VOICE_CHAT_DATA)     \
  R(dravik::PackVoiceChat::V2C_VOICE_CHAT_DATA)     \
  R(dravik::PackVoiceChat::C2V_GET_VOICE_CHAT_DATA) \
  R(dravik::PackVoiceChat::V2C_GET_VOICE_CHAT_DATA)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_VOICE_CHAT_MESSAGES_RECORDS);
