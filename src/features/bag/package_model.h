#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"
#include "features/bag/package_messages.h"

namespace dravik {

class PackageControl;

/// The items that the player holds.
class PackageModel : public Model {
 public:
  using ItemPackage = PackChItemPackage::ItemPackage;

  // TODO(bag): count these from the bag messages.
  /// The total of every stack of the item.
  int64_t GetEquipNumberByID(int32_t equip_id) const { return 0; }
  int64_t GetItemNum(int32_t equip_id) const { return GetEquipNumberByID(equip_id); }
  /// The first stack of the item, or null.
  Ref<ItemPackage> GetItemByEquipid(int32_t equipid) const { return nullptr; }
  Ref<ItemPackage> GetItemByChEquipid(int32_t ch_equipid) const { return nullptr; }
  Array<Ref<ItemPackage>> GetChItemsBySortID(int32_t sort_id) const { return {}; }

  Weak<PackageControl> control;
  /// The equipment pieces' stacks, and the other items'.
  Array<Ref<ItemPackage>> Equiplist;
  Array<Ref<ItemPackage>> ItemList;
  int64_t fruit_num = 0;
  int64_t course_num = 0;
  int64_t seed_num = 0;
  /// After every whole bag, and after every change.
  MyEvent<> OnRecvPackageGet;
  MyEvent<> OnRecvPackageUpdate;
};

}  // namespace dravik
