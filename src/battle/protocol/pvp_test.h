#pragma once

#include "base/records/record_tables.h"
#include "battle/protocol/fight_info.h"
#include "net/opcodes/campaign/pvp_test.h"

/// A trial of one line-up against another.
namespace dravik::PackPvpTest {

struct C2M_PVP_TEST_START_PK : IPBData {
  MESSAGE(C2M_PVP_TEST_START_PK);
  FIELD(1, Required<int32_t>, attack_zhenrong_id);
  FIELD(2, Required<int32_t>, defence_zhenrong_id);
};

struct M2C_PVP_TEST_BATTLE_INFO : IPBData {
  MESSAGE(M2C_PVP_TEST_BATTLE_INFO);
  FIELD(1, Required<Ref<PackFight::M2C_FIGHT_INFO>>, fight_info);
};

}  // namespace dravik::PackPvpTest

// The field tables of these records are built once, in pvp_test.cpp.
// clang-format off
#define DRAVIK_PVP_TEST_RECORDS(R)                 \
  R(dravik::PackPvpTest::C2M_PVP_TEST_START_PK)    \
  R(dravik::PackPvpTest::M2C_PVP_TEST_BATTLE_INFO)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_PVP_TEST_RECORDS);
