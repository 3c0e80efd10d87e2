#pragma once

#include "base/records/record_tables.h"
#include "net/codec/ipb_data.h"

/// The set-up of a battle. Heroes have the object ids 1 to 5 and enemies those above. Positions are plain numbers on
/// the wire; battle/board/position.h reads them.
namespace dravik::PackFight {

/// A fighter's attributes and skills.
struct FightEffect : IPBData {
  RECORD(FightEffect);
  FIELD(1, Required<int32_t>, max_hp);
  FIELD(2, Required<int32_t>, max_mp);
  FIELD(3, Required<int32_t>, attack);
  FIELD(4, Required<int32_t>, defence);
  FIELD(5, Required<int32_t>, level);
  FIELD(6, Optional<int32_t>, star_level);
  FIELD(12, Repeated<int32_t>, buffers);
  FIELD(13, Repeated<int32_t>, skill_levels);
  FIELD(14, Required<int32_t>, c_skill_id);  ///< The normal attack.
  FIELD(15, Required<int32_t>, h_skill_id);  ///< The active skill.
  FIELD(16, Optional<int32_t>, fight_capacity);
  FIELD(17, Optional<int32_t>, third_skill_id);
  FIELD(18, Optional<int32_t>, color_sort_id);  ///< Replaces the table's colour.
  FIELD(19, Optional<int32_t>, is_leader);
};

struct FightObject : IPBData {
  RECORD(FightObject);
  FIELD(1, Required<int32_t>, id);
  FIELD(2, Required<int32_t>, obj_type);  ///< 1 own hero, 2 enemy hero, 3 monster.
  FIELD(3, Required<int32_t>, base_id);   ///< A `HeroBase` or `MonsterBase` row.
  FIELD(4, Required<int32_t>, position);  ///< The units digit is the leftmost column, from 1.
  FIELD(5, Required<int64_t>, hp);
  FIELD(6, Required<int32_t>, mp);
  FIELD(7, Required<int32_t>, c_turn);  ///< Turns until it acts.
  FIELD(8, Required<int32_t>, wave_id);
  FIELD(9, Required<Ref<FightEffect>>, effect);
  FIELD(10, Required<int32_t>, body_size);    ///< In columns.
  FIELD(11, Optional<int32_t>, pre_base_id);  ///< The hero's earlier form.
  FIELD(12, Optional<int32_t>, pre_fight_capacity);
  FIELD(13, Optional<int32_t>, third_skill_cnt);  ///< Absent means 1.
  FIELD(14, Optional<int32_t>, column_offset);
  FIELD(15, IntHash<int32_t>, kill_rewards);  ///< Item id to count.
  FIELD(16, Repeated<int32_t>, marks);
  FIELD(17, Optional<int32_t>, parent_id);
  FIELD(20, Optional<int32_t>, is_hide_monster);
  FIELD(21, Repeated<int32_t>, showed_c_turns);
  FIELD(22, Optional<int32_t>, appear);
  FIELD(23, Optional<int32_t>, appear_status);
  FIELD(24, Optional<bool>, is_boss);
  FIELD(25, Optional<int32_t>, attack_line);
  FIELD(26, Required<int32_t>, wait_round);
  FIELD(27, Optional<int32_t>, noumenon_obj_id);  ///< The main body of a fighter in several parts.
};

struct Wave : IPBData {
  RECORD(Wave);
  FIELD(1, Required<int32_t>, wave_id);
  FIELD(2, Repeated<int32_t>, enemies);
  FIELD(3, Required<bool>, is_boss);
  FIELD(4, Required<bool>, is_first_hand);    ///< The enemy acts first.
  FIELD(5, IntHash<int32_t>, reward_equips);  ///< Equipment id to count.
};

/// A piece on the wire; the board's own is `Pluzzles::PluzzlesItem`.
struct PluzzlesItem : IPBData {
  RECORD(PluzzlesItem);
  FIELD(1, Required<int32_t>, zhu_position);  ///< Not read where a list holds the whole board.
  FIELD(2, Required<int32_t>, color);         ///< An `ItemType`.
  FIELD(4, Optional<int32_t>, bubble_life);
  FIELD(5, Optional<int32_t>, ice_layer);
};

/// One slot of the player's battle equipment.
struct equip_info : IPBData {
  RECORD(equip_info);
  FIELD(1, Required<int32_t>, equip_id);  ///< Below 1 for an empty slot.
  FIELD(2, Required<int32_t>, equip_num);
  FIELD(3, Optional<int32_t>, energy);
};

/// The enemy's battle equipment and its charge.
struct EnemyJuanzhou : IPBData {
  RECORD(EnemyJuanzhou);
  FIELD(1, Required<int32_t>, equip_id);
  FIELD(2, Required<int32_t>, max_mp);
  FIELD(3, Required<int32_t>, mp);
};

struct VsPlayer : IPBData {
  RECORD(VsPlayer);
  FIELD(1, Required<int32_t>, obj_type);
  FIELD(2, Required<int32_t>, base_id);
  FIELD(4, Optional<std::string>, nick);
  FIELD(5, Optional<int32_t>, head_id);
  FIELD(6, Optional<int32_t>, arena_level);
};

struct VsInfo : IPBData {
  RECORD(VsInfo);
  FIELD(1, Required<Ref<VsPlayer>>, my);
  FIELD(2, Required<Ref<VsPlayer>>, enemy);
};

struct DropConfig : IPBData {
  RECORD(DropConfig);
  FIELD(1, Required<int32_t>, drop_id);
  FIELD(2, Required<int32_t>, drop_type);
  FIELD(5, Repeated<int32_t>, drop_params);
};

/// What else a refilled piece may be.
struct ItemRule : IPBData {
  RECORD(ItemRule);
  FIELD(1, Required<int32_t>, rule_id);  ///< 2 a bubble, 3 iced, otherwise plain.
  FIELD(2, Required<int32_t>, weight);
  FIELD(3, Optional<int32_t>, value_ex);  ///< The bubble's life or the layers of ice.
};

struct RoundTriggerAllBuff : IPBData {
  RECORD(RoundTriggerAllBuff);
  FIELD(1, Required<int32_t>, buffer_id);
  FIELD(2, Required<int32_t>, round);
  FIELD(3, Required<int32_t>, target_type);
};

}  // namespace dravik::PackFight

// The field tables of these records are built once, in fight_objects.cpp.
// clang-format off
#define DRAVIK_FIGHT_OBJECTS_RECORDS(R)     \
  R(dravik::PackFight::FightEffect)         \
  R(dravik::PackFight::FightObject)         \
  R(dravik::PackFight::Wave)                \
  R(dravik::PackFight::PluzzlesItem)        \
  R(dravik::PackFight::equip_info)          \
  R(dravik::PackFight::EnemyJuanzhou)       \
  R(dravik::PackFight::VsPlayer)            \
  R(dravik::PackFight::VsInfo)              \
  R(dravik::PackFight::DropConfig)          \
  R(dravik::PackFight::ItemRule)            \
  R(dravik::PackFight::RoundTriggerAllBuff)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_FIGHT_OBJECTS_RECORDS);
