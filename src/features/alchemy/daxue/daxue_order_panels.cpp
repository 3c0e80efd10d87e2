#include "features/alchemy/daxue/daxue_order_panels.h"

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

}  // namespace dravik
