#pragma once

#include "base/base.h"
#include "base/records/record_tables.h"

/// The item tables. The game calls every item an "equip", whether it is worn, used or a currency.
namespace dravik::entity {

/// An item of any kind. `DB::EquipBaseDic` joins its three tables.
struct EquipBase : Record {
  RECORD(EquipBase);
  MEMBER(int32_t, id);
  MEMBER(int32_t, equip_sort_id);  ///< One of the sort ids of `EquipDefs`.
  MEMBER(int32_t, color_sort_id);
  MEMBER(std::string, title);
  MEMBER(int32_t, stack_num);
  MEMBER(std::string, res_id);
  MEMBER(int32_t, pic_id);
  MEMBER(int32_t, is_bind);
  MEMBER(int32_t, is_recycle);
  MEMBER(int32_t, sale_price);
  MEMBER(int32_t, quality);
  MEMBER(int32_t, is_legendary);
  MEMBER(int32_t, star);
  MEMBER(int32_t, rank_weight);
  MEMBER(int32_t, fight_capacity);
  MEMBER(int32_t, package_type_detail);
  MEMBER(int32_t, is_popup);
  MEMBER(std::string, intro);
  MEMBER(int32_t, package_type);
  MEMBER(int32_t, is_use);
  MEMBER(int32_t, is_use_batch);
  MEMBER(int32_t, is_use_when_get);
  MEMBER(int32_t, use_max_num);
  MEMBER(int32_t, show_item_get);
  MEMBER(int32_t, function_type);  ///< What using it does: `EquipDefs::FUNCTION_EQUIP_TYPE_*`
  MEMBER(int32_t, function_value1);
  MEMBER(ValueTable, function_value2);
  MEMBER(int32_t, useful_time);
  MEMBER(int32_t, chip_mix_eid);
  MEMBER(int32_t, need_chip_num);
  MEMBER(int32_t, open_function_id);
  MEMBER(int32_t, add_exp);
  MEMBER(int32_t, overflow);
  MEMBER(int32_t, broadcast_type);
  MEMBER(ValueTable, base_effect_values);
};

/// A prop.
struct EquipDJBase : EquipBase {
  RECORD(EquipDJBase, EquipBase);
};

/// A piece of equipment.
struct EquipZBBase : EquipBase {
  RECORD(EquipZBBase, EquipBase);
};

/// A chip or piece.
struct EquipSPBase : EquipBase {
  RECORD(EquipSPBase, EquipBase);
};

/// A prop kind.
struct EquipDJtypedetail : Record {
  RECORD(EquipDJtypedetail);
  MEMBER(int32_t, id);
  MEMBER(std::string, title);
  MEMBER(int32_t, rank_weight);
};

/// An upgrade level of an item.
struct EquipUpgrade : Record {
  RECORD(EquipUpgrade);
  MEMBER(int32_t, equip_id);
  MEMBER(int32_t, level);
  MEMBER(int32_t, exp);
  MEMBER(ValueTable, effect_values);
  MEMBER(ValueList, buffer_ids);
};

/// A random extra effect that equipment can carry.
struct ExtraEffectRandom : Record {
  RECORD(ExtraEffectRandom);
  MEMBER(int32_t, id);
  MEMBER(int32_t, sort_id);
  MEMBER(ValueTable, equip_sort_ids);
  MEMBER(int32_t, weight);
  MEMBER(std::string, effect_type);
  MEMBER(float, value);
  MEMBER(int32_t, buffer_id);
  MEMBER(int32_t, fight_capacity);
  MEMBER(int32_t, quality);
  MEMBER(int32_t, index);
};

/// A rune.
struct RuneBase : Record {
  RECORD(RuneBase);
  MEMBER(int32_t, id);
  MEMBER(std::string, title);
  MEMBER(std::string, short_title);
  MEMBER(std::string, desc);
  MEMBER(int32_t, sort_id);
  MEMBER(int32_t, pos_id);
  MEMBER(int32_t, order_by);
  MEMBER(std::string, effect_type);
  MEMBER(float, effect_value);
  MEMBER(std::string, effect_desc);
  MEMBER(std::string, get_way);
  MEMBER(int32_t, is_hide);
  MEMBER(int32_t, show_type);
  MEMBER(std::string, icon);
  MEMBER(int32_t, task_type);
  MEMBER(int32_t, param1);
  MEMBER(int32_t, param2);
  MEMBER(int32_t, param3);
  MEMBER(int32_t, param4);
  MEMBER(int32_t, value);
  MEMBER(bool, get);         ///< Set by the rune model: the player owns it.
  MEMBER(int64_t, gettime);  ///< Set by the rune model.
};

/// A way to get an item, shown by the item-source panel.
struct ItemGetBase : Record {
  RECORD(ItemGetBase);
  MEMBER(int32_t, id);
  MEMBER(int32_t, function_id);  ///< `OpenFuncDefs::ID_*`
  MEMBER(std::string, function_name);
  MEMBER(std::string, sub_function_name);
  MEMBER(int32_t, param1);
  MEMBER(int32_t, param2);
  MEMBER(Array<int32_t>, itemids);
  MEMBER(std::string, pic);
  MEMBER(int32_t, guide_id);
  MEMBER(int32_t, guide_itemid);
  MEMBER(int32_t, order_by);
};

}  // namespace dravik::entity

// The field tables of these records are built once, in equip.cpp.
// clang-format off
#define DRAVIK_ENTITY_EQUIP_RECORDS(R) \
  R(dravik::entity::EquipBase)         \
  R(dravik::entity::EquipDJBase)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_ENTITY_EQUIP_RECORDS);
