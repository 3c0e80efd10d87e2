#pragma once

#include "data/db/table.h"

/// The tables whose rows are in data/entity/equip.h; see data/db/tables.h.
// clang-format off
#define DRAVIK_EQUIP_TABLES(LISTED, KEYED, LAZY) \
  LISTED(EquipDJtypedetail) \
  KEYED(ExtraEffectRandom) \
  LISTED(EquipDJBase) \
  LISTED(EquipZBBase) \
  LISTED(EquipSPBase) \
  LISTED(ItemGetBase) \
  KEYED(RuneBase) \
  LISTED(EquipUpgrade)
// clang-format on

DRAVIK_DECLARE_TABLES(Equip, DRAVIK_EQUIP_TABLES);

namespace dravik::entity {
struct EquipBase;
}  // namespace dravik::entity

namespace dravik::DB {
/// Every item of the three item tables; filled by `PostLoad`.
extern SafeDictionary<int32_t, entity::EquipBase> EquipBaseDic;
}  // namespace dravik::DB
