#include "features/campaign/tollgate_auto_fight_panel.h"

namespace dravik {

TollgateAutoFightPanel::TollgateAutoFightPanel()
    : MyPanel2({.tree = "tollgate_auto_fight_panel", .mode = ShowMode::Modal}) {}

Ref<TollgateAutoFightPanel> TollgateAutoFightPanel::ShowPanel(int32_t tollgate_id) {
  const auto panel = New<TollgateAutoFightPanel>();
  panel->tollgate_id = tollgate_id;
  p = panel;
  // TODO(campaign): show the sweep panel once its layout exists.
  return panel;
}

}  // namespace dravik
