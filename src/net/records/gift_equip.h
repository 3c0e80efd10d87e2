#pragma once

#include "net/codec/message.h"

namespace dravik::PackChEquip {

/// An item and a count: the reward entry of many features' records.
struct gift_equip : IPBData {
  RECORD(gift_equip);
  FIELD(1, Required<int32_t>, equip_id);
  FIELD(2, Required<int32_t>, equip_num);
};

}  // namespace dravik::PackChEquip
