#pragma once

#include "features/bag/package_messages.h"
#include "net/dispatch/opcode_map.h"

namespace dravik {

/// Hands the client a change of the bag, as if the server had sent it: {slot, item, count} with instance 9000 + slot.
inline void ChangeBag(const Array<std::tuple<int16_t, int32_t, int64_t>>& entries) {
  using namespace PackChItemPackage;
  const auto change = New<M2C_CHITEM_PACKAGE_UPDATE>();
  for (const auto& [slot, item, count] : entries) {
    change->items.Ensure().push_back(Make<ItemPackage>([&](auto& e) {
      e.order_by = slot;
      e.equip_id = item;
      e.ch_equip_id = 9000 + slot;
      e.stack_num = count;
    }));
  }
  OpcodeMap::DispatchProbuf(ToInt(M2C_CHITEM_PACKAGE_UPDATE::kOpcode), change);
}

}  // namespace dravik
