#pragma once

#include "data/entity/item.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;

/// A titled list of items with their counts, such as what a battle has dropped so far.
class CommonEquipListInfoPanel : public MyPanel2 {
 public:
  CommonEquipListInfoPanel(std::string title, Array<Ref<entity::RewardEquipItem>> equip_list);
  static Ref<CommonEquipListInfoPanel> ShowTip(std::string title, Array<Ref<entity::RewardEquipItem>> equip_list);

 private:
  void OnRefresh() override;
  static void OnInitItem(Weak<SceneObject> item, Ref<entity::RewardEquipItem> info);

  const std::string _title;
  const Array<Ref<entity::RewardEquipItem>> _equip_list;
  Node<List> _items{this, "items_group"};
};

}  // namespace dravik
