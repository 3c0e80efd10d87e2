#pragma once

#include "data/entity/item.h"

namespace dravik {

// TODO(ui/common): show the titled list of items.
class CommonEquipListInfoPanel {
 public:
  static void ShowTip(std::string title, Array<Ref<entity::RewardEquipItem>> equip_list) {}
};

}  // namespace dravik
