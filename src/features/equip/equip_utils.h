#pragma once

#include "data/entity/equip.h"
#include "data/entity/item.h"

namespace dravik {
class SceneObject;
}

/// Look-ups of the equipment tables.
namespace dravik::EquipUtils {

/// The upgrade row of the piece at that level, or null, which is logged from level 1 up. Rows found are kept; a miss
/// is asked again next time.
Ref<entity::EquipUpgrade> GetEquipUpgradeInfo(int32_t level, int32_t equip_id);
/// Fills the list of `listgo` with a row "valueitem{n}" for each attribute of the piece's upgrade row at its level,
/// then one for each of the row's buffs, each with its "value" written and its "quality" hidden. Returns the number of
/// rows plus one.
int updateEquipExtAttrib(const Weak<SceneObject>& listgo, const Ref<entity::ChEquip>& chinfo);

}  // namespace dravik::EquipUtils
