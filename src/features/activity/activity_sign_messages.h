#pragma once

#include "base/records/record_tables.h"
#include "net/codec/message.h"
#include "net/opcodes/activity/activity_sign.h"

/// The sign-in calendar of a period activity. Days travel as the number yyyyMMdd.
namespace dravik::PackActivitySign {

struct C2M_ACTIVITYSIGN_GET_INFO : IPBData {
  MESSAGE(C2M_ACTIVITYSIGN_GET_INFO);
  FIELD(1, Required<int32_t>, active_id);
};

struct M2C_ACTIVITYSIGN_GET_INFO : IPBData {
  MESSAGE(M2C_ACTIVITYSIGN_GET_INFO);
  FIELD(1, Required<int32_t>, active_id);
  FIELD(2, Repeated<int32_t>, signed_day);
  FIELD(3, Repeated<int32_t>, login_day);
  FIELD(4, Optional<std::string>, server_data);  ///< The server's own; the client reads none of it.
};

/// Signs one day of the calendar: a logged-in day free, a missed one for the make-up item (`use_equip` 1) or gold.
struct C2M_ACTIVITYSIGN_SIGN : IPBData {
  MESSAGE(C2M_ACTIVITYSIGN_SIGN);
  FIELD(1, Required<int32_t>, active_id);
  FIELD(2, Required<int32_t>, datetime);
  FIELD(3, Required<int32_t>, use_equip);
};

struct M2C_ACTIVITYSIGN_SIGN : IPBData {
  MESSAGE(M2C_ACTIVITYSIGN_SIGN);
};

}  // namespace dravik::PackActivitySign

// The field tables of these records are built once, in activity_sign_messages.cpp.
// clang-format off
#define DRAVIK_ACTIVITY_SIGN_MESSAGES_RECORDS(R)          \
  R(dravik::PackActivitySign::C2M_ACTIVITYSIGN_GET_INFO)  \
  R(dravik::PackActivitySign::M2C_ACTIVITYSIGN_GET_INFO)  \
  R(dravik::PackActivitySign::C2M_ACTIVITYSIGN_SIGN)      \
  R(dravik::PackActivitySign::M2C_ACTIVITYSIGN_SIGN)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_ACTIVITY_SIGN_MESSAGES_RECORDS);
