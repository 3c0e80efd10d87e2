#include "features/wanfa/wanfa_main_panel.h"

namespace dravik {

WanfaMainPanel::WanfaMainPanel() : MyPanel2({.tree = "wanfa_main_panel", .mode = ShowMode::Modal}) {}

Ref<WanfaMainPanel> WanfaMainPanel::ShowPanel(int32_t wanfa_id) {
  if (!_panel) _panel = New<WanfaMainPanel>();
  _panel->wanfa_id = wanfa_id;
  // TODO(wanfa): show the hub once its layout exists.
  return _panel;
}

bool WanfaMainPanel::IsPanelVisable() { return _panel && _panel->Visible(); }

}  // namespace dravik
