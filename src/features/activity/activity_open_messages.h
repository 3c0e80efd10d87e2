#pragma once

#include "base/records/record_tables.h"
#include "net/codec/message.h"
#include "net/opcodes/activity/activity_open.h"

/// The server-run activities open now and until when.
namespace dravik::PackActivityOpen {

struct activityOpenInfo : IPBData {
  RECORD(activityOpenInfo);
  FIELD(1, Required<int32_t>, sort_id);      ///< `ActivityOpenDef::ACTIVITY_OPEN_SORT_*`
  FIELD(2, Optional<int32_t>, subclass_id);  ///< The item of the sort; for gifts the pack id.
  FIELD(3, Required<uint8_t>, open_status);  ///< 0 closed, 1 open.
  FIELD(4, Optional<int32_t>, close_time);   ///< In server seconds; absent or 0: none.
};

struct C2M_GET_ACTIVITY_OPEN_LIST : IPBData {
  MESSAGE(C2M_GET_ACTIVITY_OPEN_LIST);
};

struct M2C_GET_ACTIVITY_OPEN_LIST : IPBData {
  MESSAGE(M2C_GET_ACTIVITY_OPEN_LIST);
  FIELD(1, Repeated<activityOpenInfo>, info_list);
};

/// One entry that opened, closed or moved its close time.
struct M2C_CHANGE_ACTIVITY_OPEN : IPBData {
  MESSAGE(M2C_CHANGE_ACTIVITY_OPEN);
  FIELD(1, Required<Ref<activityOpenInfo>>, data);
};

struct C2M_GET_FIRST_VOUCHER_HERO : IPBData {
  MESSAGE(C2M_GET_FIRST_VOUCHER_HERO);
};

struct M2C_FIRST_VOUCHER_HERO_INFO : IPBData {
  MESSAGE(M2C_FIRST_VOUCHER_HERO_INFO);
  FIELD(1, Required<int32_t>, first_voucher_time);
  FIELD(2, Required<int32_t>, activity_duration);
  FIELD(3, Required<bool>, is_get_hero);
};

}  // namespace dravik::PackActivityOpen

// The field tables of these records are built once, in activity_open_messages.cpp.
// clang-format off
#define DRAVIK_ACTIVITY_OPEN_MESSAGES_RECORDS(R)           \
  R(dravik::PackActivityOpen::activityOpenInfo)            \
  R(dravik::PackActivityOpen::C2M_GET_ACTIVITY_OPEN_LIST)  \
  R(dravik::PackActivityOpen::M2C_GET_ACTIVITY_OPEN_LIST)  \
  R(dravik::PackActivityOpen::M2C_CHANGE_ACTIVITY_OPEN)    \
  R(dravik::PackActivityOpen::C2M_GET_FIRST_VOUCHER_HERO)  \
  R(dravik::PackActivityOpen::M2C_FIRST_VOUCHER_HERO_INFO)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_ACTIVITY_OPEN_MESSAGES_RECORDS);
