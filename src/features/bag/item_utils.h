#pragma once

#include "data/defs/equip_defs.h"
#include "data/entity/equip.h"
#include "data/entity/item.h"

namespace dravik {

class SceneObject;

/// An item or a reward as a box shows it.
// TODO(bag): the owned piece, and the other switches of the box.
struct ItemBoxInfo : Object {
  Ref<entity::EquipBase> baseinfo;  ///< Null for an empty box.
  int64_t num = 0;
};

}  // namespace dravik

/// Turns the reward lists of tables and messages into items, and shows them.
namespace dravik::ItemUtils {

// TODO(bag): one item for each {item id, count, optional data} entry.
inline SharedArray<Ref<entity::EquipItem>> GetItemList2(const ValueList& info) {
  return SharedArray<Ref<entity::EquipItem>>::Make();
}

/// An equipment piece, of one of the four piece sorts.
inline bool isEquip(const Ref<entity::EquipBase>& base) {
  return base && base->equip_sort_id >= EquipDefs::EQUIP_SORT_ID_ZB_BEG &&
         base->equip_sort_id <= EquipDefs::EQUIP_SORT_ID_ZB_END;
}

/// From any records with an `equip_id` and an `equip_num`.
template <class Entries>
Array<Ref<entity::EquipItem>> ToEquipItems(const Entries& entries) {
  Array<Ref<entity::EquipItem>> items;
  for (const auto& entry : entries) {
    const auto& item = items.emplace_back(New<entity::EquipItem>());
    item->equip_id = entry->equip_id;
    item->stack_num = entry->equip_num;
  }
  return items;
}

// TODO(bag): draw the item's icon, frame and count.
inline void UpdateItemBoxBase(const Weak<SceneObject>& go, const Ref<ItemBoxInfo>& info) {}

}  // namespace dravik::ItemUtils
