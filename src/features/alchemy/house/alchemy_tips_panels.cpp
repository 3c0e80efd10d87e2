#include "features/alchemy/house/alchemy_tips_panels.h"

#include "data/entity/item.h"

namespace dravik {

// TODO(alchemy): the tips, the result and the material lines.
AlchemyTipsPanel::AlchemyTipsPanel()
    : MyPanel2({.tree = "alchemy_item_tips",
                .depth = 3000,
                .background = BackgroundMode::SolidColor,
                .closes_on = {"btn_exit", CompId::OUTSIDE}}) {}

Ref<AlchemyTipsPanel> AlchemyTipsPanel::ShowPanel(const Ref<PackBuildings::BuildingsPositionDetail>& alchemy_info,
                                                  const Ref<entity::BuildingsLianJinHouse>& data) {
  const auto panel = New<AlchemyTipsPanel>();
  panel->alchemy_info = alchemy_info;
  panel->data = data;
  // TODO(alchemy): shown once its window is built.
  return panel;
}

AlchemyMessagePanel::AlchemyMessagePanel()
    : MyPanel2({.tree = "alchemy_message_panel", .depth = 3000, .mode = ShowMode::Modal}) {}

Ref<AlchemyMessagePanel> AlchemyMessagePanel::ShowPanel(int32_t equip_id, int32_t type, int32_t num) {
  const auto panel = New<AlchemyMessagePanel>();
  panel->equip_id = equip_id;
  panel->type = type;
  panel->num = num;
  // TODO(alchemy): shown once its window is built.
  return panel;
}

AlchemyMaterialShortPanel::AlchemyMaterialShortPanel()
    : MyPanel2({.tree = "alchemy_material_short_panel",
                .depth = 3000,
                .mode = ShowMode::Modal,
                .background = BackgroundMode::SolidColor}) {}

Ref<AlchemyMaterialShortPanel> AlchemyMaterialShortPanel::ShowPanel(const Array<Ref<entity::EquipItem>>& equipItems,
                                                                    const Action<>& callback) {
  const auto panel = New<AlchemyMaterialShortPanel>();
  panel->equipItems = equipItems;
  panel->callback = callback;
  // TODO(alchemy): shown once its window is built.
  return panel;
}

}  // namespace dravik
