#pragma once

#include "base/records/record_tables.h"
#include "net/codec/message.h"
#include "net/opcodes/activity/active_entrance.h"

/// The timed activities that have an entrance on the main screen.
namespace dravik::PackActive {

/// One current activity; times are server seconds.
struct ActiveList : IPBData {
  RECORD(ActiveList);
  FIELD(1, Required<int32_t>, active_id);  ///< The key of `ActiveEntraceBase`.
  FIELD(2, Required<int32_t>, start_time);
  FIELD(3, Required<int32_t>, end_time);
  FIELD(4, Optional<int32_t>, left_time);            ///< Its entrance and awards stay until then; absent: `end_time`.
  FIELD(5, Required<int32_t>, entrace_time);         ///< The entrance shows from then, announcing the start.
  FIELD(6, Required<int32_t>, entrace_time_second);  ///< The entrance opens the activity's own window from then.
};

/// The player's score in one activity.
struct ActiveChange : IPBData {
  RECORD(ActiveChange);
  FIELD(1, Required<int32_t>, active_id);
  /// The player's total score; an activity without an entry counts as score 0.
  FIELD(2, Required<int32_t>, score);
};

struct C2M_GET_ACTIVE_ENTRACE_INFO : IPBData {
  MESSAGE(C2M_GET_ACTIVE_ENTRACE_INFO);
};

struct M2C_GET_ACTIVE_ENTRACE_INFO : IPBData {
  MESSAGE(M2C_GET_ACTIVE_ENTRACE_INFO);
  FIELD(1, Repeated<ActiveList>, active_list);
};

struct C2M_GET_ACTIVE_ENTRACE_CHANGE : IPBData {
  MESSAGE(C2M_GET_ACTIVE_ENTRACE_CHANGE);
};

struct M2C_GET_ACTIVE_ENTRACE_CHANGE : IPBData {
  MESSAGE(M2C_GET_ACTIVE_ENTRACE_CHANGE);
  FIELD(1, Repeated<ActiveChange>, active_change);
};

/// Asks the server to put the activity rewards among the other rewards.
struct C2M_GET_ACTIVE_SEND_ACTIVE_AWARD : IPBData {
  MESSAGE(C2M_GET_ACTIVE_SEND_ACTIVE_AWARD);
};

struct M2C_GET_ACTIVE_SEND_ACTIVE_AWARD : IPBData {
  MESSAGE(M2C_GET_ACTIVE_SEND_ACTIVE_AWARD);
};

}  // namespace dravik::PackActive

// The field tables of these records are built once, in active.cpp.
// clang-format off
#define DRAVIK_ACTIVE_RECORDS(R)                          \
  R(dravik::PackActive::ActiveList)                       \
  R(dravik::PackActive::ActiveChange)                     \
  R(dravik::PackActive::C2M_GET_ACTIVE_ENTRACE_INFO)      \
  R(dravik::PackActive::M2C_GET_ACTIVE_ENTRACE_INFO)      \
  R(dravik::PackActive::C2M_GET_ACTIVE_ENTRACE_CHANGE)    \
  R(dravik::PackActive::M2C_GET_ACTIVE_ENTRACE_CHANGE)    \
  R(dravik::PackActive::C2M_GET_ACTIVE_SEND_ACTIVE_AWARD) \
  R(dravik::PackActive::M2C_GET_ACTIVE_SEND_ACTIVE_AWARD)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_ACTIVE_RECORDS);
