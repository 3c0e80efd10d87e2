#pragma once

#include "base/records/record_tables.h"
#include "net/codec/message.h"
#include "net/opcodes/task/daily_sign.h"
#include "net/opcodes/task/sign.h"

namespace dravik::PackGetHero {
struct GetOneHero;
}

/// The sign-in activities on the wire, each a run of days by its `unique_id`.
namespace dravik::PackSign {

/// Announces or changes an activity.
struct M2C_SIGN_ACT : IPBData {
  MESSAGE(M2C_SIGN_ACT);
  FIELD(1, Required<int32_t>, act_begin_time);
  FIELD(2, Required<int32_t>, act_end_time);
  FIELD(3, Required<int32_t>, style_id);
  FIELD(4, Required<std::string>, style_title);
  FIELD(5, Required<int32_t>, open_day);
  FIELD(6, Required<int32_t>, unique_id);  ///< The `SignBase` id.
  FIELD(7, Required<int32_t>, award_type);
};

struct C2M_SIGN_GET_INFO : IPBData {
  MESSAGE(C2M_SIGN_GET_INFO);
  FIELD(1, Required<int32_t>, unique_id);
};

struct DayAwardInfo : IPBData {
  RECORD(DayAwardInfo);
  FIELD(1, Required<int32_t>, equip_id);
  FIELD(2, Required<int32_t>, equip_num);
};

struct DaySignInfo : IPBData {
  RECORD(DaySignInfo);
  FIELD(1, Required<int32_t>, day_num);
  FIELD(2, Repeated<DayAwardInfo>, equips);
};

struct M2C_SIGN_GET_INFO : IPBData {
  MESSAGE(M2C_SIGN_GET_INFO);
  FIELD(1, Required<int32_t>, unique_id);
  FIELD(2, Required<int32_t>, signed_days_num);
  FIELD(3, Required<int32_t>, last_signed_day_time);  ///< Server seconds of the last claim.
  FIELD(4, Repeated<DaySignInfo>, detail);            ///< Not read.
};

struct C2M_SIGN_AWARD : IPBData {
  MESSAGE(C2M_SIGN_AWARD);
  FIELD(1, Required<int32_t>, unique_id);
  FIELD(2, Required<int32_t>, day_num);  ///< The day's `sign_days`.
};

struct M2C_SIGN_AWARD : IPBData {
  MESSAGE(M2C_SIGN_AWARD);
  FIELD(1, Required<int32_t>, unique_id);
  FIELD(2, Required<int32_t>, day_num);
  FIELD(3, Ref<PackGetHero::GetOneHero>, hero_data);  ///< The day gave a hero.
};

/// The claims changed; the days change on this, not on the claim's own answer.
struct M2C_SIGN_UPDATE : IPBData {
  MESSAGE(M2C_SIGN_UPDATE);
  FIELD(1, Required<int32_t>, unique_id);
  FIELD(2, Required<int32_t>, signed_days_num);
  FIELD(3, Required<int32_t>, last_signed_day_time);
};

}  // namespace dravik::PackSign

/// The monthly calendar on the wire: days of the month, and the month as the server counts it.
namespace dravik::PackDailySign {

struct C2M_DAILYSIGN_GET_INFO : IPBData {
  MESSAGE(C2M_DAILYSIGN_GET_INFO);
};

struct M2C_DAILYSIGN_GET_INFO : IPBData {
  MESSAGE(M2C_DAILYSIGN_GET_INFO);
  FIELD(1, Required<int32_t>, my_month);  ///< Against `DailySign::month_num`.
  FIELD(2, Repeated<int32_t>, signed_day);
  FIELD(3, Repeated<int32_t>, login_day);  ///< The last is the latest.
};

struct C2M_DAILYSIGN_SIGN : IPBData {
  MESSAGE(C2M_DAILYSIGN_SIGN);
  FIELD(1, Required<int32_t>, sign_month);
  FIELD(2, Required<int32_t>, sign_day);
  FIELD(3, Required<int32_t>, is_use_gold);  ///< 1 when a make-up is paid in diamonds.
};

struct M2C_DAILYSIGN_SIGN : IPBData {
  MESSAGE(M2C_DAILYSIGN_SIGN);
};

}  // namespace dravik::PackDailySign

// The field tables of these records are built once, in sign_messages.cpp.
// clang-format off
#define DRAVIK_SIGN_MESSAGES_RECORDS(R)                 \
  R(dravik::PackSign::M2C_SIGN_ACT)                     \
  R(dravik::PackSign::C2M_SIGN_GET_INFO)                \
  R(dravik::PackSign::DayAwardInfo)                     \
  R(dravik::PackSign::DaySignInfo)                      \
  R(dravik::PackSign::M2C_SIGN_GET_INFO)                \
  R(dravik::PackSign::C2M_SIGN_AWARD)                   \
  R(dravik::PackSign::M2C_SIGN_AWARD)                   \
  R(dravik::PackSign::M2C_SIGN_UPDATE)                  \
  R(dravik::PackDailySign::C2M_DAILYSIGN_GET_INFO)      \
  R(dravik::PackDailySign::M2C_DAILYSIGN_GET_INFO)      \
  R(dravik::PackDailySign::C2M_DAILYSIGN_SIGN)          \
  R(dravik::PackDailySign::M2C_DAILYSIGN_SIGN)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_SIGN_MESSAGES_RECORDS);
