#pragma once

#include "base/records/record_tables.h"
#include "battle/protocol/fight_effects.h"
#include "battle/protocol/fight_objects.h"

/// One step of a battle. The client fills in what happened on the board, and the answer adds the effects.
namespace dravik::PackFight {

struct MatchUnitItem : IPBData {
  RECORD(MatchUnitItem);
  FIELD(1, Required<int32_t>, position);
  FIELD(2, Optional<int32_t>, ice_layer);  ///< Left after this hit; absent without ice.
};

struct MatchUnit : IPBData {
  RECORD(MatchUnit);
  FIELD(1, Repeated<MatchUnitItem>, item_info);
  FIELD(2, Required<int32_t>, match_type);  ///< 1 a run, 2 a column or a bubble, 3 a whole colour.
};

/// Runs that share pieces, followed by the blasts they set off.
struct CleanCombo : IPBData {
  RECORD(CleanCombo);
  FIELD(1, Repeated<MatchUnit>, match_infos);
};

/// What one cleared piece does.
struct CleanHarm : IPBData {
  RECORD(CleanHarm);
  FIELD(1, Required<int32_t>, zhu_position);
  FIELD(2, Required<int32_t>, target_row);  ///< Where the projectile lands; 0 keeps its course.
  FIELD(4, Repeated<SkillEffect>, harms);
  FIELD(5, Optional<int32_t>, original_target);
  FIELD(6, Optional<int32_t>, real_target);
};

/// The player's move.
struct FightOpSwap : IPBData {
  RECORD(FightOpSwap);
  FIELD(1, Required<int32_t>, first);
  FIELD(2, Optional<int32_t>, second);  ///< 0 for a click.
  FIELD(3, Repeated<CleanHarm>, harms);
  FIELD(4, Repeated<CleanCombo>, clean_combos);
  FIELD(5, Repeated<int32_t>, ice_bombs);  ///< Neighbours that lost a layer.
  FIELD(6, Repeated<PluzzlesItem>, bonus);
  FIELD(7, Ref<PackBuffer::BufferChange>, buffer);
  FIELD(8, Ref<PackRetinue::RetinueChange>, retinue);
};

struct PluzzlesItemSupply : IPBData {
  RECORD(PluzzlesItemSupply);
  FIELD(1, Required<int32_t>, color);
  FIELD(4, Optional<int32_t>, bubble_life);
  FIELD(5, Optional<int32_t>, ice_layer);
};

/// The refill of one column.
struct FightSuppply : IPBData {
  RECORD(FightSuppply);
  FIELD(1, Required<int32_t>, line);                      ///< The column, from 1.
  FIELD(2, Repeated<PluzzlesItemSupply>, supply_colors);  ///< By ascending row.
};

/// A refill and the matches it forms. The last one of a move has no matches.
struct FightOpSupply : IPBData {
  RECORD(FightOpSupply);
  FIELD(1, Repeated<FightSuppply>, supplys);
  FIELD(2, Repeated<CleanHarm>, harms);
  FIELD(3, Repeated<CleanCombo>, clean_combos);
  FIELD(4, Repeated<PluzzlesItem>, bonus);
  FIELD(5, Repeated<int32_t>, ice_bombs);
  FIELD(6, Ref<PackBuffer::BufferChange>, buffer);
  FIELD(7, Ref<PackRetinue::RetinueChange>, retinue);
};

/// A reshuffled board: 40 pieces, row by row.
struct FightOpXipai : IPBData {
  RECORD(FightOpXipai);
  FIELD(1, Repeated<PluzzlesItem>, xipai_items);
};

struct BeforeUpdate : IPBData {
  RECORD(BeforeUpdate);
  FIELD(1, Required<int32_t>, id);
};

struct AfterUpdate : IPBData {
  RECORD(AfterUpdate);
  FIELD(1, Required<int32_t>, id);
  FIELD(2, Optional<int32_t>, add_mp);
};

struct FightOpBefore : IPBData {
  RECORD(FightOpBefore);
  FIELD(1, Repeated<SkillEffect>, buffer_effects);
  FIELD(2, Repeated<BeforeUpdate>, before_update);
  FIELD(3, Ref<PackBuffer::BufferChange>, buffer);
  FIELD(4, Ref<PackRetinue::RetinueChange>, retinue);
  FIELD(5, Repeated<PlayEffect>, play_effects);
};

struct FightOpAfter : IPBData {
  RECORD(FightOpAfter);
  FIELD(1, Repeated<SkillEffect>, buffer_effects);
  FIELD(2, Repeated<AfterUpdate>, after_update);
  FIELD(3, Ref<PackBuffer::BufferChange>, buffer);
  FIELD(4, Ref<PackRetinue::RetinueChange>, retinue);
  FIELD(5, Repeated<PlayEffect>, play_effects);
  FIELD(6, Repeated<PluzzlesItem>, zhu_updates);  ///< Bubbles whose life changed.
  FIELD(7, Repeated<FightOpUseSkill>, retinue_effects);
};

/// New values of a fighter, not changes.
struct FightObjectUpdate : IPBData {
  RECORD(FightObjectUpdate);
  FIELD(1, Required<int32_t>, id);
  FIELD(2, Optional<int64_t>, hp);
  FIELD(3, Optional<int32_t>, mp);
  FIELD(4, Optional<int32_t>, c_turn);
  FIELD(5, Optional<int32_t>, third_skill_cnt);
  FIELD(6, Optional<int32_t>, column_offset);
  FIELD(7, Optional<int32_t>, appear_status);
  FIELD(8, Optional<int32_t>, appear);
};

struct FightThirdSkillUpdate : IPBData {
  RECORD(FightThirdSkillUpdate);
  FIELD(1, Required<int32_t>, id);
  FIELD(2, Required<int32_t>, value);
  FIELD(3, Required<int32_t>, add_value);
};

struct FightError : IPBData {
  RECORD(FightError);
  FIELD(1, Required<int32_t>, err_id);
  FIELD(2, Repeated<std::string>, err_params);
};

struct OtherPlayerMonsterHarm : IPBData {
  RECORD(OtherPlayerMonsterHarm);
  FIELD(1, Required<int32_t>, id);
  FIELD(2, Required<int32_t>, hp_change);
};

/// Damage that other players did to a shared enemy.
struct OtherPlayerHarm : IPBData {
  RECORD(OtherPlayerHarm);
  FIELD(1, Required<int32_t>, index);  ///< Reports are applied in this order, without gaps.
  FIELD(2, Repeated<OtherPlayerMonsterHarm>, monsters);
  FIELD(3, Optional<int32_t>, monster_id);
  FIELD(4, Optional<std::string>, killer);
};

struct FightUnit : IPBData {
  RECORD(FightUnit);
  FIELD(1, Required<int32_t>, fight_sequence_id);  ///< 0 in a request.
  FIELD(2, Required<int32_t>, op);                 ///< One of `FightDefs::OP_*`.
  FIELD(3, Ref<FightOpSwap>, op_swap);
  FIELD(4, Ref<FightOpSupply>, op_supply);
  FIELD(5, Ref<FightOpXipai>, op_xipai);
  FIELD(6, Ref<FightOpBefore>, op_before);
  FIELD(7, Ref<FightOpUseSkill>, op_skill);
  FIELD(8, Ref<FightOpAfter>, op_after);
  FIELD(9, Ref<FightError>, error);  ///< With one, the effects are not played.
  FIELD(10, Repeated<FightObjectUpdate>, objs_update);
  FIELD(11, Repeated<equip_info>, juanzhous);
  FIELD(12, Ref<BattleDrop>, drop);
  FIELD(13, Optional<int32_t>, conveyer_move);  ///< Columns by which the enemies shift.
  FIELD(14, Optional<int32_t>, weak_obj_id);
  FIELD(15, Optional<int32_t>, weak_offset);
  FIELD(16, Optional<int32_t>, weak_cnt);
  FIELD(17, Repeated<OtherPlayerHarm>, other_harms);
  FIELD(18, Repeated<EnemyJuanzhou>, enemy_juanzhous);
};

}  // namespace dravik::PackFight

// The field tables of these records are built once, in fight_unit.cpp.
// clang-format off
#define DRAVIK_FIGHT_UNIT_RECORDS(R)           \
  R(dravik::PackFight::MatchUnitItem)          \
  R(dravik::PackFight::MatchUnit)              \
  R(dravik::PackFight::CleanCombo)             \
  R(dravik::PackFight::CleanHarm)              \
  R(dravik::PackFight::FightOpSwap)            \
  R(dravik::PackFight::PluzzlesItemSupply)     \
  R(dravik::PackFight::FightSuppply)           \
  R(dravik::PackFight::FightOpSupply)          \
  R(dravik::PackFight::FightOpXipai)           \
  R(dravik::PackFight::BeforeUpdate)           \
  R(dravik::PackFight::AfterUpdate)            \
  R(dravik::PackFight::FightOpBefore)          \
  R(dravik::PackFight::FightOpAfter)           \
  R(dravik::PackFight::FightObjectUpdate)      \
  R(dravik::PackFight::FightThirdSkillUpdate)  \
  R(dravik::PackFight::FightError)             \
  R(dravik::PackFight::OtherPlayerMonsterHarm) \
  R(dravik::PackFight::OtherPlayerHarm)        \
  R(dravik::PackFight::FightUnit)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_FIGHT_UNIT_RECORDS);
