#pragma once

#include "base/base.h"
#include "base/records/record_tables.h"

/// Items as features hold them while the game runs; none of these is a table row.
namespace dravik::entity {

struct EquipBase;

/// An item id with a count, the form in which rewards and costs are shown.
struct EquipItem : Record {
  RECORD(EquipItem);
  MEMBER(int32_t, equip_id);
  MEMBER(int32_t, stack_num);  ///< The count.
  MEMBER(int32_t, ch_equip_id);
  MEMBER(bool, isfirst);
  MEMBER(Value, data);  ///< The optional third value of a reward entry.

  Ref<EquipBase> baseinfo();

 private:
  Ref<EquipBase> _baseinfo;
};

/// A set of attribute values, each named after its `EffectType` constant.
struct Effects : Record {
  RECORD(Effects);
  MEMBER(double, max_mp_perc_1);
  MEMBER(double, defence_perc);
  MEMBER(int32_t, critical_hit);
  MEMBER(int32_t, mp);
  MEMBER(double, defence_perc_4);
  MEMBER(int32_t, max_mp_2);
  MEMBER(int32_t, might);
  MEMBER(double, max_hp_perc_5);
  MEMBER(int32_t, hp);
  MEMBER(double, max_hp_perc_3);
  MEMBER(double, attack_perc_1);
  MEMBER(int32_t, defence);
  MEMBER(int32_t, max_mp_3);
  MEMBER(int32_t, rule_id);
  MEMBER(double, h_attack_perc);
  MEMBER(double, might_perc);
  MEMBER(int32_t, max_hp);
  MEMBER(double, max_hp_perc_4);
  MEMBER(int32_t, max_hp_3);
  MEMBER(double, max_mp_perc_5);
  MEMBER(int32_t, attack_3);
  MEMBER(double, max_hp_perc_1);
  MEMBER(double, max_mp_perc);
  MEMBER(double, defence_perc_1);
  MEMBER(double, hp_replay_perc);
  MEMBER(int32_t, defence_5);
  MEMBER(double, max_hp_perc);
  MEMBER(double, max_hp_perc_2);
  MEMBER(double, attack_perc_2);
  MEMBER(int32_t, attack_2);
  MEMBER(double, attack_perc_4);
  MEMBER(int32_t, max_hp_5);
  MEMBER(double, c_attack_perc);
  MEMBER(int32_t, defence_4);
  MEMBER(int32_t, max_mp_5);
  MEMBER(int32_t, max_hp_2);
  MEMBER(int32_t, defence_2);
  MEMBER(double, reduce_defece_perc);
  MEMBER(int32_t, max_hp_1);
  MEMBER(int32_t, defence_3);
  MEMBER(int32_t, buffer_id);
  MEMBER(int32_t, max_hp_4);
  MEMBER(int32_t, addi_harm);
  MEMBER(int32_t, attack_4);
  MEMBER(double, max_mp_perc_2);
  MEMBER(int32_t, reduce_harm);
  MEMBER(int32_t, attack);
  MEMBER(int32_t, quality);
  MEMBER(double, defence_perc_5);
  MEMBER(double, defence_perc_2);
  MEMBER(int32_t, attack_1);
  MEMBER(int32_t, attack_5);
  MEMBER(int32_t, max_mp_1);
  MEMBER(double, attack_perc);
  MEMBER(double, defence_perc_3);
  MEMBER(double, attack_perc_3);
  MEMBER(int32_t, max_mp_4);
  MEMBER(double, attack_perc_5);
  MEMBER(double, max_mp_perc_4);
  MEMBER(int32_t, critical_harm);
  MEMBER(int32_t, defence_1);
  MEMBER(int32_t, max_mp);
  MEMBER(double, max_mp_perc_3);
};

/// An item the player owns.
struct ChEquip : Record {
  RECORD(ChEquip);
  MEMBER(int32_t, id);  ///< The owned item's own id.
  MEMBER(int32_t, equip_id);
  MEMBER(int32_t, use_expire);
  MEMBER(int32_t, is_bind);
  MEMBER(int32_t, level, 1);
  MEMBER(int32_t, exp);
  MEMBER(int32_t, fight_capacity);
  MEMBER(SharedArray<Ref<Effects>>, addi_attrib);
  MEMBER(bool, zhenrong_better_redflag);  ///< Set by the line-up editor: a better item is available.

  Ref<EquipBase> baseinfo();
  void set_baseinfo(Ref<EquipBase> row) { _baseinfo = std::move(row); }

 private:
  Ref<EquipBase> _baseinfo;
};

/// An item and its number in a reward.
struct RewardEquipItem : Record {
  RECORD(RewardEquipItem);
  MEMBER(int32_t, equip_id);
  MEMBER(int32_t, num);
};

/// A bag entry as the server stores it.
struct ChItemPackage : Record {
  RECORD(ChItemPackage);
  MEMBER(int32_t, order_by);
  MEMBER(int32_t, equip_id);
  MEMBER(int32_t, ch_equip_id);
  MEMBER(int64_t, stack_num);
  MEMBER(int64_t, max_stack_num);
  MEMBER(bool, is_new);
  MEMBER(bool, is_storage);
};

}  // namespace dravik::entity

// The field tables of these records are built once, in item.cpp.
// clang-format off
#define DRAVIK_ENTITY_ITEM_RECORDS(R) \
  R(dravik::entity::Effects)          \
  R(dravik::entity::EquipItem)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_ENTITY_ITEM_RECORDS);
