#pragma once

#include "base/records/record_tables.h"
#include "net/codec/message.h"
#include "net/opcodes/shop/fund.h"
#include "net/records/gift_equip.h"

/// The growth funds: the player's funds, their reward steps, and claiming a step.
namespace dravik::PackFund {

/// A reward step of a fund.
struct TaskList : IPBData {
  RECORD(TaskList);
  FIELD(1, Required<int32_t>, task_id);  ///< The `FundTask` row.
  FIELD(2, Required<int32_t>, is_get);   ///< 0 not yet earned, 1 ready to claim, 2 claimed.
};

struct FundList : IPBData {
  RECORD(FundList);
  FIELD(1, Required<int32_t>, fund_id);  ///< The `FundBase` row.
  FIELD(2, Required<int32_t>, is_buy);   ///< 1 once bought.
  FIELD(3, Repeated<TaskList>, task_list);
};

struct C2M_GET_FUND_INFO : IPBData {
  MESSAGE(C2M_GET_FUND_INFO);
};

struct M2C_GET_FUND_INFO : IPBData {
  MESSAGE(M2C_GET_FUND_INFO);
  FIELD(1, Repeated<FundList>, fund_list);
};

struct C2M_GET_FUND_AWARD : IPBData {
  MESSAGE(C2M_GET_FUND_AWARD);
  FIELD(1, Required<int32_t>, fund_id);
  FIELD(2, Required<int32_t>, task_id);
};

struct M2C_GET_FUND_AWARD : IPBData {
  MESSAGE(M2C_GET_FUND_AWARD);
  FIELD(1, Required<int32_t>, error_id);
};

/// A fund has been bought.
struct M2C_FUND_AWARD_SHOW : IPBData {
  MESSAGE(M2C_FUND_AWARD_SHOW);
  FIELD(1, Required<int32_t>, fund_id);
  FIELD(2, Repeated<PackChEquip::gift_equip>, award_list);
};

}  // namespace dravik::PackFund

// The field tables of these records are built once, in fund_messages.cpp.
// clang-format off
#define DRAVIK_FUND_MESSAGES_RECORDS(R)    \
  R(dravik::PackFund::TaskList)            \
  R(dravik::PackFund::FundList)            \
  R(dravik::PackFund::C2M_GET_FUND_INFO)   \
  R(dravik::PackFund::M2C_GET_FUND_INFO)   \
  R(dravik::PackFund::C2M_GET_FUND_AWARD)  \
  R(dravik::PackFund::M2C_GET_FUND_AWARD)  \
  R(dravik::PackFund::M2C_FUND_AWARD_SHOW)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_FUND_MESSAGES_RECORDS);
