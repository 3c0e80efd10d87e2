#pragma once

#include "base/records/record_tables.h"
#include "battle/protocol/fight_objects.h"
#include "net/codec/message.h"
#include "net/opcodes/campaign/fight.h"

namespace dravik::PackFight {

/// Arrives inside each mode's own message, and opens a replay file.
struct M2C_FIGHT_INFO : IPBData {
  MESSAGE(M2C_FIGHT_INFO);
  FIELD(1, Repeated<FightObject>, objs);    ///< Both sides and all waves.
  FIELD(2, Repeated<PluzzlesItem>, items);  ///< 40 pieces, row by row.
  FIELD(3, Repeated<Wave>, waves);
  FIELD(4, Repeated<int32_t>, heros);
  FIELD(5, Required<int32_t>, now_wave);
  FIELD(6, Required<int32_t>, last_op);
  FIELD(7, Required<int64_t>, skill_random);
  FIELD(8, Required<int64_t>, supply_random);  ///< Seeds the refills.
  FIELD(9, Required<int32_t>, packet_seq_id);  ///< Of the start request; 0 counts as 1.
  FIELD(10, Required<int32_t>, obj_id_start);
  FIELD(11, Required<int32_t>, fight_sequence_id);
  FIELD(12, Repeated<equip_info>, juanzhous);
  FIELD(13, Required<uint32_t>, start_time);  ///< Identifies the battle.
  FIELD(14, Optional<int32_t>, fin_type);
  FIELD(15, Optional<int32_t>, fin_param);
  FIELD(16, Optional<bool>, is_pvp);
  FIELD(17, Ref<VsInfo>, vs_info);
  FIELD(18, Repeated<DropConfig>, drop_configs);
  FIELD(19, Optional<int32_t>, guide);
  FIELD(20, Repeated<int32_t>, battle_buffer_ids);
  FIELD(21, Repeated<int32_t>, marks);
  FIELD(22, Required<int32_t>, env_id);           ///< A `SceneEnvBase` row; below 1 for none.
  FIELD(23, Required<int32_t>, move_speed);       ///< Not 0: the enemy columns shift.
  FIELD(24, Required<bool>, is_not_pack_client);  ///< Requests go without their `client`.
  FIELD(25, Optional<int32_t>, end_time);
  FIELD(26, Optional<bool>, boss_dead_finish);
  FIELD(27, Repeated<ItemRule>, rules);
  FIELD(28, Repeated<RoundTriggerAllBuff>, round_buffers);
  FIELD(29, Repeated<int32_t>, colors_weight);  ///< Five weights, or none for equal chances.
  FIELD(30, Repeated<EnemyJuanzhou>, enemy_juanzhous);
};

}  // namespace dravik::PackFight

// The field tables of these records are built once, in fight_info.cpp.
// clang-format off
#define DRAVIK_FIGHT_INFO_RECORDS(R)   \
  R(dravik::PackFight::M2C_FIGHT_INFO)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_FIGHT_INFO_RECORDS);
