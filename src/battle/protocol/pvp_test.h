#pragma once

#include "battle/protocol/fight_info.h"
#include "net/opcodes/pvp_test.h"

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
