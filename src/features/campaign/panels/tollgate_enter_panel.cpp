#include "features/campaign/panels/tollgate_enter_panel.h"

#include "core/module/plugin_mm.h"
#include "features/campaign/tollgate_control.h"

namespace dravik {

TollgateEnterPanel::TollgateEnterPanel() : MyPanel2({.tree = "tollgate_enter_panel", .mode = ShowMode::Modal}) {}

Ref<TollgateEnterPanel> TollgateEnterPanel::ShowPanel(int32_t tollgate_id) { return ShowPanel(tollgate_id, 0); }

Ref<TollgateEnterPanel> TollgateEnterPanel::ShowPanel(int32_t tollgate_id, int32_t active_id) {
  const auto panel = New<TollgateEnterPanel>();
  panel->tollgate_id = tollgate_id;
  panel->active_id = active_id;
  p = panel;
  // TODO(campaign): show the entry panel once its layout exists.
  return panel;
}

// TODO(campaign): the enemies' colours.
void TollgateEnterPanel::UpdateElementsItem(const Weak<SceneObject>& go,
                                            const Array<std::pair<int32_t, int32_t>>& elements) {}

void TollgateEnterPanel::HandleReturn(Ref<ZhenRongDetail> data) {
  PluginMM::tollgate->HandleCallback(std::move(data), tollgate_id, active_id);
}

// TODO(campaign): draw the stage.
void TollgateEnterPanel::OnInit() {}
void TollgateEnterPanel::OnShow() {}
void TollgateEnterPanel::OnClick(const std::string& id) {}
bool TollgateEnterPanel::OnPressBack() { return false; }
void TollgateEnterPanel::HandleUpdateRewards() {}

}  // namespace dravik
