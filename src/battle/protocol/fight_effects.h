#pragma once

#include "base/records/record_tables.h"
#include "battle/protocol/buffer.h"
#include "battle/protocol/retinue.h"

/// What a step of the battle does to the fighters: hits, skills and battlefield drops.
namespace dravik::PackFight {

/// A visual effect on a fighter.
struct PlayEffect : IPBData {
  RECORD(PlayEffect);
  FIELD(1, Required<int32_t>, sort_id);
  FIELD(2, Optional<int32_t>, buffer_aoi_id);
  FIELD(3, Required<int32_t>, target_id);
  FIELD(4, Optional<int32_t>, source_id);
  FIELD(5, Repeated<int32_t>, effect_params);
};

/// What a hit does besides changing numbers. Type 1 changes a piece (position, type, bubble life, ice), 3 revives,
/// 4 sets the countdown, 5 stuns, and 6 reshuffles to the unit's `op_xipai`.
struct SpecailEffect : IPBData {
  RECORD(SpecailEffect);
  FIELD(1, Required<int32_t>, effect_type);
  FIELD(2, Repeated<int32_t>, effect_params);
};

/// One hit or buffer action on one target.
struct SkillEffect : IPBData {
  RECORD(SkillEffect);
  FIELD(1, Required<int32_t>, target_id);
  FIELD(2, Optional<int64_t>, hp_change);  ///< Negative for damage.
  FIELD(3, Optional<int32_t>, mp_change);
  FIELD(4, Ref<PackBuffer::BufferChange>, buffer);
  FIELD(5, Ref<PackRetinue::RetinueChange>, retinue);
  FIELD(6, Ref<SpecailEffect>, extra_effect);
  FIELD(7, Optional<int32_t>, skill_effect_type);  ///< 2 from a buffer, 4 a delayed hit.
  FIELD(8, Optional<int32_t>, fight_section);      ///< Which hit of the skill; absent means 1.
  FIELD(9, Optional<int32_t>, third_skill_cnt);
  FIELD(10, Optional<int32_t>, weak_cnt);
  FIELD(11, Repeated<PlayEffect>, play_effects);
  FIELD(12, Optional<int32_t>, harm_type);
  FIELD(13, Optional<int32_t>, is_fentan);  ///< Not 0: it shares another fighter's damage.
  FIELD(14, Optional<int64_t>, retinue_hp_change);
  FIELD(15, Optional<int32_t>, effect_buffer_aoi_id);
  FIELD(16, Optional<int32_t>, id);  ///< The buffer instance that acted.
};

struct FightOpUseSkill : IPBData {
  RECORD(FightOpUseSkill);
  FIELD(1, Required<int32_t>, fighter_aoi_id);
  FIELD(2, Optional<int32_t>, equip_id);
  FIELD(3, Required<int32_t>, skill_id);  ///< 0: an enemy only moves.
  FIELD(4, Repeated<SkillEffect>, before);
  FIELD(5, Repeated<SkillEffect>, between);
  FIELD(6, Repeated<SkillEffect>, after);
  FIELD(7, Optional<int32_t>, c_turn);
  FIELD(8, Optional<bool>, is_extra);  ///< Played after the side's other actions.
  FIELD(9, Optional<int32_t>, original_target);
  FIELD(10, Optional<int32_t>, real_target);  ///< Took the place of `original_target`.
  FIELD(11, Optional<int32_t>, appear_status);
  FIELD(12, Optional<int32_t>, retinue_aoi_id);
};

struct DropEffect : IPBData {
  RECORD(DropEffect);
  FIELD(1, Required<int32_t>, target_id);
  FIELD(2, Optional<int64_t>, hp_change);
  FIELD(3, Optional<int32_t>, mp_change);
  FIELD(4, Optional<int64_t>, retinue_hp_change);
};

struct BattleDropItem : IPBData {
  RECORD(BattleDropItem);
  FIELD(1, Required<int32_t>, aoi_id);
  FIELD(2, Required<int32_t>, drop_id);   ///< A `BattleDropBase` row.
  FIELD(3, Required<int32_t>, position);  ///< The units digit is the column, from 1.
  FIELD(4, Required<int32_t>, hp);
};

struct BattleDropUpdated : IPBData {
  RECORD(BattleDropUpdated);
  FIELD(1, Required<int32_t>, aoi_id);
  FIELD(2, Required<int32_t>, hp);
};

/// The kind of the drop decides which fields apply.
struct BattleDropTrigger : IPBData {
  RECORD(BattleDropTrigger);
  FIELD(1, Required<int32_t>, aoi_id);
  FIELD(2, Required<int32_t>, trigger_sort_id);
  FIELD(3, Repeated<DropEffect>, drop_effects);
  FIELD(4, Optional<int32_t>, zhu_position);
  FIELD(5, Optional<int32_t>, color);
  FIELD(7, Optional<int32_t>, equip_id);
  FIELD(8, Optional<int32_t>, equip_num);
  FIELD(9, Ref<PackBuffer::BufferChange>, buffer);
  FIELD(10, Ref<PackRetinue::RetinueChange>, retinue);
  FIELD(11, Repeated<PlayEffect>, play_effects);
};

struct BattleDrop : IPBData {
  RECORD(BattleDrop);
  FIELD(1, Repeated<BattleDropItem>, insert_drop);
  FIELD(2, Repeated<BattleDropUpdated>, update_drop);
  FIELD(3, Repeated<BattleDropTrigger>, triggers);
};

}  // namespace dravik::PackFight

// The field tables of these records are built once, in fight_effects.cpp.
// clang-format off
#define DRAVIK_FIGHT_EFFECTS_RECORDS(R)   \
  R(dravik::PackFight::PlayEffect)        \
  R(dravik::PackFight::SpecailEffect)     \
  R(dravik::PackFight::SkillEffect)       \
  R(dravik::PackFight::FightOpUseSkill)   \
  R(dravik::PackFight::DropEffect)        \
  R(dravik::PackFight::BattleDropItem)    \
  R(dravik::PackFight::BattleDropUpdated) \
  R(dravik::PackFight::BattleDropTrigger) \
  R(dravik::PackFight::BattleDrop)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_FIGHT_EFFECTS_RECORDS);
