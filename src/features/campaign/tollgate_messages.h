#pragma once

#include "battle/protocol/fight_info.h"

// TODO(campaign): the other messages of the campaign.
namespace dravik::PackTollgate {

/// The campaign's progress.
struct M2C_TOLLGATE_INFO : IPBData {
  MESSAGE(M2C_TOLLGATE_INFO);
  FIELD(2, Required<int32_t>, pass_tollgate_id);  ///< The furthest stage of the main line that is passed.
  FIELD(3, Repeated<int32_t>, passed_hard_tollgates);
  FIELD(4, Repeated<int32_t>, revive_tollgates);  ///< Passed only with a revive.
  FIELD(5, Repeated<int32_t>, achieves);
};

struct M2C_TOLLGATE_REVIVE : IPBData {
  MESSAGE(M2C_TOLLGATE_REVIVE);
  FIELD(1, Required<int32_t>, index);
  FIELD(2, Required<int32_t>, token);
  FIELD(3, Required<int64_t>, skill_random);
  FIELD(4, Required<int64_t>, supply_random);
  FIELD(5, Optional<int32_t>, error_id);  ///< Above 0, the revive is refused.
};

/// Asks for a balance test's battle between two line-ups of `HeroFightTest`.
struct C2M_TOLLGATE_FIGHT_TEST_GEN : IPBData {
  MESSAGE(C2M_TOLLGATE_FIGHT_TEST_GEN);
  FIELD(1, Required<int32_t>, team_id_1);
  FIELD(2, Required<int32_t>, team_id_2);
  FIELD(3, Repeated<int32_t>, colors_weight);
  FIELD(4, Required<int32_t>, zhupan_id);
};

struct M2C_TOLLGATE_FIGHT_TEST_GEN : IPBData {
  MESSAGE(M2C_TOLLGATE_FIGHT_TEST_GEN);
  FIELD(1, Required<int32_t>, team_id_1);
  FIELD(2, Required<int32_t>, team_id_2);
  FIELD(3, Required<Ref<PackFight::M2C_FIGHT_INFO>>, fight_info);
};

/// Asks for a test battle between these heroes.
struct C2M_TOLLGATE_FIGHT_TEST_GEN1 : IPBData {
  MESSAGE(C2M_TOLLGATE_FIGHT_TEST_GEN1);
  FIELD(1, Repeated<int32_t>, my_heros);
  FIELD(2, Repeated<int32_t>, enemy_heros);
};

struct M2C_TOLLGATE_FIGHT_TEST_GEN1 : IPBData {
  MESSAGE(M2C_TOLLGATE_FIGHT_TEST_GEN1);
  FIELD(1, Repeated<int32_t>, my_heros);
  FIELD(2, Repeated<int32_t>, enemy_heros);
  FIELD(3, Required<Ref<PackFight::M2C_FIGHT_INFO>>, fight_info);
};

}  // namespace dravik::PackTollgate
