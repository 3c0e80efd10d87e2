#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"
#include "data/entity/equip.h"
#include "data/entity/item.h"

namespace dravik {

class EquipControl;
namespace PackChItemPackage {
struct ItemPackage;
}

// TODO(equip): hold the player's equipment, and the prices that the server sends.
class EquipModel : public Model {
 public:
  int32_t GetEquipPrice(int32_t equip_id) const { return 99999; }
  int32_t GetEquipPrice(std::string_view function_name, int32_t default_price) const { return default_price; }
  /// The cached details of an owned piece, asking the server for those it lacks.
  Ref<entity::ChEquip> GetEquip(int32_t chequipid, const Ref<entity::EquipBase>& baseinfo, bool forceSend = false) {
    return nullptr;
  }
  Ref<entity::ChEquip> GetEquip(int32_t chequipid, int32_t equipid, bool forceSend = false) { return nullptr; }
  void SendUse(const Ref<PackChItemPackage::ItemPackage>& info, int32_t num, int32_t ex_value) {}

  Weak<EquipControl> control;
  /// A piece's details arrived or changed.
  MyEvent<Ref<entity::ChEquip>> OnEquipUpdate;
};

}  // namespace dravik
