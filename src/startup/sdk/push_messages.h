#pragma once

#include "base/records/record_tables.h"
#include "net/codec/message.h"
#include "net/opcodes/push.h"

/// Which kinds of push notification the player wants. The game server keeps the list.
namespace dravik::PackPushMessage {

struct SETList : IPBData {
  RECORD(SETList);
  FIELD(1, Required<int32_t>, sort_id);
  FIELD(2, Required<int32_t>, status);  ///< 1 on, 0 off.
};

struct C2M_GET_PUSH_MESSAGE_INFO : IPBData {
  MESSAGE(C2M_GET_PUSH_MESSAGE_INFO);
};

struct M2C_GET_PUSH_MESSAGE_INFO : IPBData {
  MESSAGE(M2C_GET_PUSH_MESSAGE_INFO);
  FIELD(1, Repeated<SETList>, set_list);
};

struct C2M_SET_PUSH_MESSAGE_INFO : IPBData {
  MESSAGE(C2M_SET_PUSH_MESSAGE_INFO);
  FIELD(1, Repeated<SETList>, set_list);
};

struct M2C_SET_PUSH_MESSAGE_INFO : IPBData {
  MESSAGE(M2C_SET_PUSH_MESSAGE_INFO);
};

}  // namespace dravik::PackPushMessage

// The field tables of these records are built once, in push_messages.cpp.
// clang-format off
#define DRAVIK_PUSH_MESSAGES_RECORDS(R)                 \
  R(dravik::PackPushMessage::SETList)                   \
  R(dravik::PackPushMessage::C2M_GET_PUSH_MESSAGE_INFO) \
  R(dravik::PackPushMessage::M2C_GET_PUSH_MESSAGE_INFO) \
  R(dravik::PackPushMessage::C2M_SET_PUSH_MESSAGE_INFO) \
  R(dravik::PackPushMessage::M2C_SET_PUSH_MESSAGE_INFO)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_PUSH_MESSAGES_RECORDS);
