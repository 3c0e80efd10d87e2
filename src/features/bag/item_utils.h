#pragma once

#include "data/entity/item.h"

/// Turns the reward lists of tables and messages into items, and shows them.
namespace dravik::ItemUtils {

// TODO(bag): one item for each {item id, count, optional data} entry.
inline SharedArray<Ref<entity::EquipItem>> GetItemList2(const ValueList& info) {
  return SharedArray<Ref<entity::EquipItem>>::Make();
}

}  // namespace dravik::ItemUtils
