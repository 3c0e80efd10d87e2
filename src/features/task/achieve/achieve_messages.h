#pragma once

#include "base/records/record_tables.h"
#include "net/codec/message.h"
#include "net/opcodes/task/achieve.h"

/// The achievements on the wire: one entry a chain, at its current stage.
namespace dravik::PackNormalAchieve {

struct AchieveDetail : IPBData {
  RECORD(AchieveDetail);
  FIELD(1, Required<int32_t>, id);  ///< The chain's current stage, a `NormalAchieve` row.
  FIELD(2, Required<int32_t>, value);
  FIELD(3, Required<int32_t>, target);
  FIELD(4, Required<int32_t>, status);  ///< `NormalAchieveDefs::STATUS_*`.
};

struct C2M_NORMAL_ACHIEVE_MAIN : IPBData {
  MESSAGE(C2M_NORMAL_ACHIEVE_MAIN);
};

struct M2C_NORMAL_ACHIEVE_MAIN : IPBData {
  MESSAGE(M2C_NORMAL_ACHIEVE_MAIN);
  FIELD(1, Repeated<AchieveDetail>, datas);
};

struct C2M_NORMAL_ACHIEVE_REWARD : IPBData {
  MESSAGE(C2M_NORMAL_ACHIEVE_REWARD);
  FIELD(1, Required<int32_t>, id);
};

struct M2C_NORMAL_ACHIEVE_REWARD : IPBData {
  MESSAGE(M2C_NORMAL_ACHIEVE_REWARD);
  FIELD(1, Required<int32_t>, id);
  FIELD(2, Ref<AchieveDetail>, data);  ///< The chain's next stage; none at its end.
};

struct M2C_NORMAL_ACHIEVE_UPDATE : IPBData {
  MESSAGE(M2C_NORMAL_ACHIEVE_UPDATE);
  FIELD(1, Required<Ref<AchieveDetail>>, data);
};

}  // namespace dravik::PackNormalAchieve

// The field tables of these records are built once, in achieve_messages.cpp.
// clang-format off
#define DRAVIK_ACHIEVE_MESSAGES_RECORDS(R)                  \
  R(dravik::PackNormalAchieve::AchieveDetail)               \
  R(dravik::PackNormalAchieve::C2M_NORMAL_ACHIEVE_MAIN)     \
  R(dravik::PackNormalAchieve::M2C_NORMAL_ACHIEVE_MAIN)     \
  R(dravik::PackNormalAchieve::C2M_NORMAL_ACHIEVE_REWARD)   \
  R(dravik::PackNormalAchieve::M2C_NORMAL_ACHIEVE_REWARD)   \
  R(dravik::PackNormalAchieve::M2C_NORMAL_ACHIEVE_UPDATE)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_ACHIEVE_MESSAGES_RECORDS);
