#pragma once

#include "base/records/record_tables.h"
#include "net/codec/message.h"
#include "net/opcodes/social/notice.h"

/// The server's notices: the queue kept for the player and the broadcasts.
namespace dravik::PackNotice {

struct QueueNoticeMsg : IPBData {
  RECORD(QueueNoticeMsg);
  FIELD(1, Required<int32_t>, id);
  FIELD(2, Required<int32_t>, queue_sort_id);  ///< The notice's kind.
  FIELD(3, Repeated<std::string>, msg_params);
};

struct M2C_NOTICE_QUEUE : IPBData {
  MESSAGE(M2C_NOTICE_QUEUE);
  FIELD(1, Repeated<QueueNoticeMsg>, msgs);
};

struct C2M_NOTICE_QUEUE_READ : IPBData {
  MESSAGE(C2M_NOTICE_QUEUE_READ);
  FIELD(1, Required<int32_t>, id);
};

struct M2C_NOTICE_QUEUE_READ : IPBData {
  MESSAGE(M2C_NOTICE_QUEUE_READ);
  FIELD(1, Required<int32_t>, id);
};

/// A broadcast. `sort_id` 1 is a banner line, 2 asks for the period activity's award, 100 and above a system message
/// in channel `sort_id` - 99; a `scene_sort_ids` of -1 shows it in a box wherever the player is.
struct B2C_NOTICE_NOTICE : IPBData {
  MESSAGE(B2C_NOTICE_NOTICE);
  FIELD(1, Required<int32_t>, sort_id);
  FIELD(2, Required<int32_t>, msg_id);
  FIELD(3, Repeated<std::string>, msg_params);
  FIELD(4, Repeated<int32_t>, scene_sort_ids);
  FIELD(5, Optional<int32_t>, tollgate_id);
  FIELD(6, Optional<std::string>, msg_list);  ///< Ready texts by language id, as a JSON object.
};

}  // namespace dravik::PackNotice

// The field tables of these records are built once, in notice_messages.cpp.
// clang-format off
#define DRAVIK_NOTICE_MESSAGES_RECORDS(R)      \
  R(dravik::PackNotice::QueueNoticeMsg)        \
  R(dravik::PackNotice::M2C_NOTICE_QUEUE)      \
  R(dravik::PackNotice::C2M_NOTICE_QUEUE_READ) \
  R(dravik::PackNotice::M2C_NOTICE_QUEUE_READ) \
  R(dravik::PackNotice::B2C_NOTICE_NOTICE)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_NOTICE_MESSAGES_RECORDS);
