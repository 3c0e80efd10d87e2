#pragma once

#include "base/records/record_tables.h"
#include "net/codec/message.h"

namespace dravik::PackChEquip {

/// An item and a count: the reward entry of many features' records.
struct gift_equip : IPBData {
  RECORD(gift_equip);
  FIELD(1, Required<int32_t>, equip_id);
  FIELD(2, Required<int32_t>, equip_num);
};

}  // namespace dravik::PackChEquip

// The field tables of these records are built once, in gift_equip.cpp.
// clang-format off
#define DRAVIK_GIFT_EQUIP_RECORDS(R) \
  R(dravik::PackChEquip::gift_equip)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_GIFT_EQUIP_RECORDS);
