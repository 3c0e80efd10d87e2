#include "features/wanfa/wanfa_main_panel.h"

#include "core/module/plugin_mm.h"
#include "features/main_city/main_city_control.h"

namespace dravik {

WanfaMainPanel::WanfaMainPanel() : MyPanel2({.tree = "wanfa_main_panel", .mode = ShowMode::Modal}) {}

Ref<WanfaMainPanel> WanfaMainPanel::ShowPanel(int32_t wanfa_id) {
  if (!_panel) _panel = New<WanfaMainPanel>();
  _panel->wanfa_id = wanfa_id;
  // TODO(wanfa): show the hub once its layout exists. Until then its campaign card is the only road on.
  PluginMM::mainCity->ShowTollgatePanel(true, 0, true, true);
  return _panel;
}

bool WanfaMainPanel::IsPanelVisable() { return _panel && _panel->Visible(); }

}  // namespace dravik
