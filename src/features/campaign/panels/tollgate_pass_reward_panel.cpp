#include "features/campaign/panels/tollgate_pass_reward_panel.h"

#include "data/entity/item.h"

namespace dravik {

TollgatePassRewardPanel::TollgatePassRewardPanel()
    : MyPanel2({.tree = "tollgate_pass_result_panel_v2", .mode = ShowMode::Modal}) {}

Ref<TollgatePassRewardPanel> TollgatePassRewardPanel::ShowPanel(bool hide_bg, int32_t active_id) {
  const auto panel = New<TollgatePassRewardPanel>();
  panel->hide_bg = hide_bg;
  panel->active_id = active_id;
  // TODO(campaign): the reward panel and its layout.
  return panel;
}

// TODO(campaign): the reward entry.
void TollgatePassRewardPanel::UpdateReward(const Weak<SceneObject>& item, const Ref<entity::EquipItem>& data) {}

// TODO(campaign): the entries' order.
int32_t TollgatePassRewardPanel::compEquip(const Ref<entity::EquipItem>& a, const Ref<entity::EquipItem>& b) {
  return 0;
}

}  // namespace dravik
