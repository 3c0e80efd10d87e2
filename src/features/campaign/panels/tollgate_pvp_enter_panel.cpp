#include "features/campaign/panels/tollgate_pvp_enter_panel.h"

namespace dravik {

TollgatePVPEnterPanel::TollgatePVPEnterPanel() : MyPanel2({.tree = "tollgate_pvp_enter", .mode = ShowMode::Modal}) {}

Ref<TollgatePVPEnterPanel> TollgatePVPEnterPanel::ShowPanel(int32_t tollgate_id) {
  const auto panel = New<TollgatePVPEnterPanel>();
  panel->tollgate_id = tollgate_id;
  p = panel;
  // TODO(campaign): show the duel's entry panel once its layout exists.
  return panel;
}

}  // namespace dravik
