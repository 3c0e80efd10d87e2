/*
 * Looks up an entry's item row and piece details when first asked for, keeps them on the entry,
 * and builds the field tables of the bag's messages.
 */
#include "features/bag/package_messages.h"

#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/equip.h"
#include "data/entity/equip.h"
#include "features/bag/item_utils.h"
#include "features/equip/equip_control.h"

namespace dravik::PackChItemPackage {

Ref<entity::EquipBase> ItemPackage::equipbase() {
  // An id below 1, such as a padding cell's 0, never reaches the table.
  if (!_equipbase && *equip_id >= 1) _equipbase = DB::EquipBaseDic[equip_id];
  return _equipbase;
}

Ref<entity::ChEquip> ItemPackage::ch_equipinfo() {
  const Ref<entity::EquipBase> base = equipbase();
  if (!ItemUtils::isEquip(base)) return nullptr;
  if (!_ch_equipinfo) _ch_equipinfo = PluginMM::equip->model->GetEquip(ch_equip_id, base);
  return _ch_equipinfo;
}

}  // namespace dravik::PackChItemPackage

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_PACKAGE_MESSAGES_RECORDS);
