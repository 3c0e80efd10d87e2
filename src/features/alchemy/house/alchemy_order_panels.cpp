#include "features/alchemy/house/alchemy_order_panels.h"

namespace dravik {

// TODO(alchemy): the research and crafting windows' drawing and orders.
AlchemyResearchPanel::AlchemyResearchPanel() : LianjinOrderPanel("alchemy_create_panel") {}

Ref<AlchemyResearchPanel> AlchemyResearchPanel::ShowPanel(
    const Ref<PackBuildings::BuildingsPositionDetail>& alchemy_info, const Ref<entity::BuildingsLianJinHouse>& data) {
  const auto panel = New<AlchemyResearchPanel>();
  panel->alchemy_info = alchemy_info;
  panel->data = data;
  // TODO(alchemy): shown once its window is built.
  return panel;
}

AlchemyCreatePanel::AlchemyCreatePanel() : LianjinOrderPanel("alchemy_create_panel") {}

Ref<AlchemyCreatePanel> AlchemyCreatePanel::ShowPanel(const Ref<PackBuildings::BuildingsPositionDetail>& alchemy_info,
                                                      const Ref<entity::BuildingsLianJinHouse>& data) {
  const auto panel = New<AlchemyCreatePanel>();
  p = panel;
  panel->alchemy_info = alchemy_info;
  panel->data = data;
  // TODO(alchemy): shown once its window is built.
  return panel;
}

}  // namespace dravik
