/*
 * Resolves an item's `EquipBase` row from `equip_id` on first use and keeps it, so later changes
 * of `equip_id` go unnoticed.
 */
#include "data/entity/item.h"

#include "data/db/tables/heroes/equip.h"

namespace dravik::entity {

Ref<EquipBase> EquipItem::baseinfo() {
  if (!_baseinfo) _baseinfo = DB::EquipBaseDic[equip_id];
  return _baseinfo;
}

Ref<EquipBase> ChEquip::baseinfo() {
  if (!_baseinfo) _baseinfo = DB::EquipBaseDic[equip_id];
  return _baseinfo;
}

}  // namespace dravik::entity

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_ENTITY_ITEM_RECORDS);
