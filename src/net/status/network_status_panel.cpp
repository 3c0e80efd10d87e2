#include "net/status/network_status_panel.h"

#include "core/module/base_mm.h"
#include "resource/lang/lang.h"
#include "startup/loader/base_loader_control.h"

namespace dravik {
namespace {

Ref<NetworkStatusPanel> g_disconnect_panel;

}  // namespace

void NetworkStatusPanel::ShowDisconnect(bool show, bool is_kick_by_other) {
  if (show == (g_disconnect_panel && g_disconnect_panel->IsShow())) return;
  if (!show) return g_disconnect_panel->PlayHide();
  if (!g_disconnect_panel) g_disconnect_panel = New<NetworkStatusPanel>(BackgroundMode::SolidColor);
  g_disconnect_panel->_text = Lang::GetString(is_kick_by_other ? "error_net_kick_by_other" : "error_net_disconnect");
  g_disconnect_panel->_click_callback = [] { BaseMM::base_loader->Restart(RestartType::Reconnect, false); };
  g_disconnect_panel->Show();
}

void NetworkStatusPanel::ShowMaintain(std::string text, Action<> callback) {
  const Ref<NetworkStatusPanel> panel = ShowNew<NetworkStatusPanel>();
  panel->_text = std::move(text);
  panel->_click_callback = std::move(callback);
}

std::string_view NetworkStatusPanel::GetPanelState() {
  if (!g_disconnect_panel) return "Null";
  if (g_disconnect_panel->Visible()) return "Visible";
  return g_disconnect_panel->IsShow() ? "IsShow" : "Not Show";
}

void NetworkStatusPanel::OnClick(const std::string& id) {
  _click_callback();
  PlayHide();
}

}  // namespace dravik
