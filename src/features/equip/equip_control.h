#pragma once

#include "features/equip/equip_model.h"

namespace dravik {

// TODO(equip): the flows and panels.
class EquipControl : public Control {
 public:
  /// Where the item can be had. `from` is 0 for other windows, 1 the college, 2 a hero card in a building, with
  /// the record that reopens that window.
  void ShowItemGet(int32_t itemid, int32_t from = 0, const Ref<Object>& param = nullptr) {}
  void ShowEquipTip(const Ref<entity::ChEquip>& info, bool showshare = false) {}
  void ShowEquipTip(int32_t ch_equipid, bool showshare, int32_t equipid) {}

  const Ref<EquipModel> model = NewModel<EquipModel>(this);
};

}  // namespace dravik
