#include "features/campaign/panels/tollgate_pass_ok_panel.h"

namespace dravik {

TollgatePassOKPanel::TollgatePassOKPanel() : MyPanel2({.tree = "tollgate_pass_ok_panel_v2", .mode = ShowMode::Modal}) {}

Ref<TollgatePassOKPanel> TollgatePassOKPanel::ShowPanel() {
  // TODO(campaign): the won panel and its layout.
  return New<TollgatePassOKPanel>();
}

}  // namespace dravik
