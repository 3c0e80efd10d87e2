#include "features/alchemy/daxue/daxue_order_panels.h"

#include "core/module/plugin_mm.h"
#include "data/entity/city.h"
#include "features/equip/equip_control.h"
#include "features/equip/item_get_panel.h"
#include "features/equip/item_get_sources.h"

namespace dravik {

// TODO(alchemy): the daxue's research and crafting windows' drawing and orders.
DaxueResearchPanel::DaxueResearchPanel() : LianjinOrderPanel("daxue_create_panel") {}

Ref<DaxueResearchPanel> DaxueResearchPanel::ShowPanel(const Ref<PackBuildings::BuildingsPositionDetail>& alchemy_info,
                                                      const Ref<entity::BuildingsLianJinHouse>& data) {
  const auto panel = New<DaxueResearchPanel>();
  panel->alchemy_info = alchemy_info;
  panel->data = data;
  // TODO(alchemy): shown once its window is built.
  return panel;
}

DaxueCreatePanel::DaxueCreatePanel() : LianjinOrderPanel("daxue_create_panel") {}

Ref<DaxueCreatePanel> DaxueCreatePanel::ShowPanel(const Ref<PackBuildings::BuildingsPositionDetail>& alchemy_info,
                                                  const Ref<entity::BuildingsLianJinHouse>& data) {
  const auto panel = New<DaxueCreatePanel>();
  p = panel;
  panel->alchemy_info = alchemy_info;
  panel->data = data;
  // TODO(alchemy): shown once its window is built.
  return panel;
}

// The material's sources, with the way back to this daxue and recipe.
void DaxueCreatePanel::ShowMaterialSource(int32_t material_id) {
  const auto info = New<DaxuePanelInfo>();
  info->build_position_id = PositionId();
  info->building_lianjin_id = data->id;
  PluginMM::equip->ShowItemGet(material_id, ItemGetPanel::FROM_DAXUE, info);
}

}  // namespace dravik
