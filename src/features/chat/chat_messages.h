/*
 * Defines the wire form of chat: a line sent, a line received, and the query for recent lines with
 * its reply. A received line nests its sender, and a history entry wraps a received line, so live
 * and past messages are read by the same code. Fields are told apart on the wire by their numbers,
 * so a number in use must keep its meaning. A new record also has to join the list at the end.
 */
#pragma once

#include "base/records/record_tables.h"
#include "net/codec/message.h"
#include "net/opcodes/social/chat.h"

/// The chat channels' messages, on the game connection.
namespace dravik::PackChat {

/// Who wrote a chat message.
struct CHAT_PERSON : IPBData {
  // A plain record, not a message: it travels inside B2C_CHAT.
  RECORD(CHAT_PERSON);
  FIELD(1, Optional<uint64_t>, gcid);
  FIELD(2, Optional<std::string>, unique_key);
  FIELD(3, Optional<std::string>, nick);
  FIELD(4, Optional<int32_t>, level);
  FIELD(5, Optional<uint8_t>, gender);
  FIELD(6, Optional<int32_t>, head_id);
  FIELD(7, Optional<bool>, is_gm);
  FIELD(8, Optional<int32_t>, head_frame_id);
  FIELD(9, Optional<int32_t>, head_frame_id_time);
  FIELD(10, Optional<int32_t>, head_drawing_pin_id);
  FIELD(11, Optional<int32_t>, head_drawing_pin_id_time);
};

// Names no sender. A share is carried by langid and langparams rather than by chat_content.
struct C2B_CHAT : IPBData {
  MESSAGE(C2B_CHAT);
  FIELD(1, Required<std::string>, chat_content);
  FIELD(2, Required<uint8_t>, chat_type);  ///< 1 world, 2 guild.
  FIELD(3, Optional<std::string>, voice_id);
  FIELD(4, Optional<bool>, bItemProhibit);
  FIELD(5, Optional<std::string>, langid);
  FIELD(6, Optional<std::string>, langparams);
  // Filled by ChatModel::SendMsg for the world channel only.
  FIELD(7, Optional<std::string>, lang_chat_id);
};

struct B2C_CHAT : IPBData {
  MESSAGE(B2C_CHAT);
  FIELD(1, Required<std::string>, chat_content);
  FIELD(2, Required<uint8_t>, chat_type);
  FIELD(3, Optional<std::string>, voice_id);
  FIELD(4, Optional<bool>, bItemProhibit);
  FIELD(5, Optional<std::string>, langid);
  FIELD(6, Optional<std::string>, langparams);
  FIELD(7, Optional<int32_t>, chat_timestamp);
  // May be null; ChatModel::CopyServerData tests it before copying.
  FIELD(8, Ref<CHAT_PERSON>, sender);
  // Tells ChatUtils::GetChatText how to read langid and langparams; 2, 3 and 4 have readings of
  // their own.
  FIELD(9, Optional<int32_t>, langid_type);
  FIELD(10, Optional<std::string>, lang_chat_id);
};

struct C2B_QUERY_LAST_MSGS : IPBData {
  MESSAGE(C2B_QUERY_LAST_MSGS);
};

/// A message of the server's recent history with its running number.
struct B2C_CHAT_WITH_IDX : IPBData {
  RECORD(B2C_CHAT_WITH_IDX);
  FIELD(1, Required<Ref<B2C_CHAT>>, chat);
  // ChatModel::RecvLastMsg sorts by it, so the reply need not arrive in order.
  FIELD(2, Required<uint64_t>, idx);
};

struct B2C_QUERY_LAST_MSGS : IPBData {
  MESSAGE(B2C_QUERY_LAST_MSGS);
  FIELD(1, Repeated<B2C_CHAT_WITH_IDX>, lastChatMsgList);
};

}  // namespace dravik::PackChat

// The field tables of these records are built once, in chat_messages.cpp.
// clang-format off
#define DRAVIK_CHAT_MESSAGES_RECORDS(R)    \
  R(dravik::PackChat::CHAT_PERSON)         \
  R(dravik::PackChat::C2B_CHAT)            \
  R(dravik::PackChat::B2C_CHAT)            \
  R(dravik::PackChat::C2B_QUERY_LAST_MSGS) \
  R(dravik::PackChat::B2C_CHAT_WITH_IDX)   \
  R(dravik::PackChat::B2C_QUERY_LAST_MSGS)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_CHAT_MESSAGES_RECORDS);
