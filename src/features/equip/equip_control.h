#pragma once

#include "core/module/module.h"

namespace dravik {

// TODO(equip): hold the player's equipment, and the prices that the server sends.
class EquipModel : public Model {
 public:
  int32_t GetEquipPrice(int32_t equip_id) const { return 99999; }
};

// TODO(equip): the flows and panels.
class EquipControl : public Control {
 public:
  const Ref<EquipModel> model = NewModel<EquipModel>(this);
};

}  // namespace dravik
