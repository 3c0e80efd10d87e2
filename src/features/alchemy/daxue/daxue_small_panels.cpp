#include "features/alchemy/daxue/daxue_small_panels.h"

namespace dravik {

// TODO(alchemy): the upgrade's levels and the research message.
DaxueUpgradePanel::DaxueUpgradePanel()
    : MyPanel2({.tree = "daxue_building_upgrade_panel",
                .depth = 3000,
                .mode = ShowMode::Modal,
                .background = BackgroundMode::SolidColor,
                .closes_on = {"btn_exit", CompId::OUTSIDE}}) {}

Ref<DaxueUpgradePanel> DaxueUpgradePanel::ShowPanel(const Ref<PackBuildings::BuildingsPositionDetail>& data) {
  const auto panel = New<DaxueUpgradePanel>();
  panel->Buildinfo = data;
  // TODO(alchemy): shown once its window is built.
  return panel;
}

DaxueMessagePanel::DaxueMessagePanel()
    : MyPanel2({.tree = "daxue_message_panel", .depth = 3000, .mode = ShowMode::Modal, .closes_on = {"btn_ok"}}) {}

Ref<DaxueMessagePanel> DaxueMessagePanel::ShowPanel(int32_t equip_id, int32_t type, int32_t num) {
  const auto panel = New<DaxueMessagePanel>();
  panel->equip_id = equip_id;
  panel->type = type;
  panel->num = num;
  // TODO(alchemy): shown once its window is built.
  return panel;
}

}  // namespace dravik
