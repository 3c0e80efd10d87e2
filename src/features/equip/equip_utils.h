#pragma once

#include "data/db/db.h"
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
/// The piece's attributes at its level, and its additional sets, one line each, into the node's "value".
void updateEquipExtAttrib(const Weak<SceneObject>& go, const Ref<entity::ChEquip>& piece);

}  // namespace dravik::EquipUtils
