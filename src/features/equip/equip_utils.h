#pragma once

#include "data/db/db.h"
#include "data/entity/equip.h"

/// Look-ups of the equipment tables.
namespace dravik::EquipUtils {

/// The upgrade row of the piece at that level, or null.
// TODO(equip): keep the rows found, and log a missing one.
inline Ref<entity::EquipUpgrade> GetEquipUpgradeInfo(int32_t level, int32_t equip_id) {
  return DB::EquipUpgradeList.Find(
      [&](const Ref<entity::EquipUpgrade>& row) { return row->equip_id == equip_id && row->level == level; });
}

}  // namespace dravik::EquipUtils
