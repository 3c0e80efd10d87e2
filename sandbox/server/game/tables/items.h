#pragma once

// The item tables as the sandbox reads them: every item, piece and fragment by id.

#include "data/entity/equip.h"

namespace dravik::sandbox {

/// Null for an id that no table holds.
Ref<entity::EquipBase> ItemOf(int32_t equip_id);
bool IsPiece(int32_t equip_id);
/// Every piece's row, in the order of its table.
const Array<Ref<entity::EquipBase>>& PieceRows();

}  // namespace dravik::sandbox
