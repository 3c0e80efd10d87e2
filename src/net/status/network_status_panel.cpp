/*
 * One panel class serves two notices: a disconnect panel that is looked up and reused, and
 * maintenance panels with their own text and callback. A tap on either runs the stored callback,
 * then plays the hiding.
 */
#include "net/status/network_status_panel.h"

#include "core/module/base_mm.h"
#include "resource/lang/lang.h"
#include "startup/loader/base_loader_control.h"

namespace dravik {
void NetworkStatusPanel::ShowDisconnect(bool show, bool is_kick_by_other) {
  const auto shown = FindOne<NetworkStatusPanel>();
  if (show == (shown && shown->IsShow())) return;
  // `shown` is not null here: with `show` false, the check above lets only a panel on show
  // through.
  if (!show) return shown->PlayHide();
  ShowOne<NetworkStatusPanel>(Lang::GetString(is_kick_by_other ? "error_net_kick_by_other" : "error_net_disconnect"),
                              [] { BaseMM::base_loader->Restart(RestartType::Reconnect, false); });
}

void NetworkStatusPanel::ShowMaintain(std::string text, Action<> callback) {
  ShowNew<NetworkStatusPanel>(BackgroundMode::None, std::move(text), std::move(callback));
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
