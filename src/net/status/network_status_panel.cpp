#include "net/status/network_status_panel.h"

#include "core/module/base_mm.h"
#include "resource/lang/lang.h"
#include "startup/loader/base_loader_control.h"

namespace dravik {
void NetworkStatusPanel::ShowDisconnect(bool show, bool is_kick_by_other) {
  const auto shown = FindOne<NetworkStatusPanel>();
  if (show == (shown && shown->IsShow())) return;
  if (!show) return shown->PlayHide();
  const auto panel = ShowOne<NetworkStatusPanel>(BackgroundMode::SolidColor);
  panel->_text = Lang::GetString(is_kick_by_other ? "error_net_kick_by_other" : "error_net_disconnect");
  panel->_click_callback = [] { BaseMM::base_loader->Restart(RestartType::Reconnect, false); };
}

void NetworkStatusPanel::ShowMaintain(std::string text, Action<> callback) {
  const Ref<NetworkStatusPanel> panel = ShowNew<NetworkStatusPanel>();
  panel->_text = std::move(text);
  panel->_click_callback = std::move(callback);
}

std::string_view NetworkStatusPanel::GetPanelState() {
  const auto panel = FindOne<NetworkStatusPanel>();
  if (!panel) return "Null";
  if (panel->Visible()) return "Visible";
  return panel->IsShow() ? "IsShow" : "Not Show";
}

void NetworkStatusPanel::OnClick(const std::string& id) {
  _click_callback();
  PlayHide();
}

}  // namespace dravik
