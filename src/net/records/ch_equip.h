#pragma once

#include "base/records/record_tables.h"
#include "net/records/gift_equip.h"

/// Owned equipment pieces, and the attribute sets that pieces and heroes carry.
namespace dravik::PackChEquip {

/// One attribute set; every field may be absent.
struct Effects : IPBData {
  RECORD(Effects);
  FIELD(1, Optional<int64_t>, max_hp);
  FIELD(2, Optional<int32_t>, attack);
  FIELD(3, Optional<int32_t>, defence);
  FIELD(4, Optional<int32_t>, tianfu);
  FIELD(5, Optional<float>, max_hp_perc);
  FIELD(6, Optional<float>, attack_perc);
  FIELD(7, Optional<float>, defence_perc);
  FIELD(8, Optional<int32_t>, quality);
  FIELD(9, Optional<int32_t>, rule_id);
  FIELD(10, Optional<int32_t>, buffer_id);
};

/// One piece that the player owns.
struct ChEquip : IPBData {
  RECORD(ChEquip);
  FIELD(1, Required<int32_t>, id);        ///< The instance id: the key of the equipment cache and of bag entries.
  FIELD(2, Required<int32_t>, equip_id);  ///< The `EquipBase` row.
  FIELD(3, Optional<uint8_t>, is_bind);
  /// Server time in seconds at which the piece expires; absent or 0: never.
  FIELD(4, Optional<int32_t>, use_expire);
  FIELD(5, Optional<int32_t>, fight_capacity);
  FIELD(6, Repeated<Effects>, addi_attrib);
  FIELD(8, Optional<int32_t>, level);
  FIELD(9, Optional<int32_t>, exp);  ///< Within the level.
};

}  // namespace dravik::PackChEquip

// The field tables of these records are built once, in ch_equip.cpp.
// clang-format off
#define DRAVIK_CH_EQUIP_RECORDS(R) \
  R(dravik::PackChEquip::Effects)  \
  R(dravik::PackChEquip::ChEquip)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_CH_EQUIP_RECORDS);
