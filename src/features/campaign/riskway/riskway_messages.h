#pragma once

#include "base/records/record_tables.h"
#include "net/codec/message.h"
#include "net/opcodes/campaign/riskway.h"

/// The milestones along the campaign: the furthest stage reached and the rows of `RiskWay` claimed.
namespace dravik::PackRiskWay {

struct C2M_RISKWAY_GET_INFO : IPBData {
  MESSAGE(C2M_RISKWAY_GET_INFO);
};

struct M2C_RISKWAY_GET_INFO : IPBData {
  MESSAGE(M2C_RISKWAY_GET_INFO);
  FIELD(1, Required<int32_t>, max_tollgate_id);
  FIELD(2, Repeated<int32_t>, rewarded_ids);
};

/// Claims one milestone; the answer names it again.
struct C2M_RISKWAY_GET_REWARD : IPBData {
  MESSAGE(C2M_RISKWAY_GET_REWARD);
  FIELD(1, Required<int32_t>, risk_way_id);
};

struct M2C_RISKWAY_GET_REWARD : IPBData {
  MESSAGE(M2C_RISKWAY_GET_REWARD);
  FIELD(1, Required<int32_t>, risk_way_id);
};

}  // namespace dravik::PackRiskWay

/// The timed reward: the rows of `TimeReward` are claimed in turn, each after its wait.
namespace dravik::PackTimeReward {

struct C2M_TIMEREWARD_GET_INFO : IPBData {
  MESSAGE(C2M_TIMEREWARD_GET_INFO);
};

struct M2C_TIMEREWARD_GET_INFO : IPBData {
  MESSAGE(M2C_TIMEREWARD_GET_INFO);
  FIELD(1, Required<int32_t>, cd_expire);  ///< Server seconds from which the next row can be claimed.
  /// The last row claimed; the table's last row leaves nothing to claim.
  FIELD(2, Required<int32_t>, rewarded_id);
};

struct C2M_TIMEREWARD_GET_REWARD : IPBData {
  MESSAGE(C2M_TIMEREWARD_GET_REWARD);
};

struct M2C_TIMEREWARD_GET_REWARD : IPBData {
  MESSAGE(M2C_TIMEREWARD_GET_REWARD);
  FIELD(1, Required<int32_t>, rewarded_id);  ///< The row just claimed.
};

}  // namespace dravik::PackTimeReward

// The field tables of these records are built once, in riskway_messages.cpp.
// clang-format off
#define DRAVIK_RISKWAY_MESSAGES_RECORDS(R)             \
  R(dravik::PackRiskWay::C2M_RISKWAY_GET_INFO)         \
  R(dravik::PackRiskWay::M2C_RISKWAY_GET_INFO)         \
  R(dravik::PackRiskWay::C2M_RISKWAY_GET_REWARD)       \
  R(dravik::PackRiskWay::M2C_RISKWAY_GET_REWARD)       \
  R(dravik::PackTimeReward::C2M_TIMEREWARD_GET_INFO)   \
  R(dravik::PackTimeReward::M2C_TIMEREWARD_GET_INFO)   \
  R(dravik::PackTimeReward::C2M_TIMEREWARD_GET_REWARD) \
  R(dravik::PackTimeReward::M2C_TIMEREWARD_GET_REWARD)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_RISKWAY_MESSAGES_RECORDS);
