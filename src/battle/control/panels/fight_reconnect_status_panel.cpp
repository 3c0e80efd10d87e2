/*
 * Tells the player how many requests are still waiting and whether the network is connected, by a
 * task that rewrites the text at a fixed interval. The wait button changes nothing but its own
 * look, while quitting ends the checking and the reconnecting, closes the network and shows the
 * disconnect notice.
 */
#include "battle/control/panels/fight_reconnect_status_panel.h"

#include "battle/control/fight_control.h"
#include "battle/control/fight_model.h"
#include "battle/director/battle.h"
#include "core/app/plugin_loader_control.h"
#include "core/module/plugin_mm.h"
#include "net/dispatch/network.h"
#include "net/status/network_status_panel.h"
#include "platform/host/clock.h"
#include "resource/lang/lang.h"
#include "ui/framework/rect_ext.h"

namespace dravik {
namespace {

constexpr int kRefreshInterval = 500;

int WaitingRequests() { return PluginMM::fight->model->GetLeftVeryfyCount(); }

void GiveUp() {
  // Logged first, so that it records the count as it stood before the checking is stopped.
  Log::LogError("fight disconnect ,left pack {0}, start pack {1}", WaitingRequests(),
                FightReconnectStatusPanel::START_VERITY_NUM);
  fight::Battle::FightReconnectFail = true;
  PluginMM::fight->StopVerify();
  PluginMM::plugin_loader->StopReconnect();
  Network::Close("colse_fight_reconnect_fail");
  NetworkStatusPanel::ShowDisconnect(true, false);
}

}  // namespace

FightReconnectStatusPanel::FightReconnectStatusPanel()
    : MyPanel2({.tree = "ft_network_panel", .depth = PanelDepth::Alert + 1, .uncheck_show_hide_time = true}) {
  ClickOn("btn_wait", &FightReconnectStatusPanel::Wait);
  ClickOn("btn_quit", &FightReconnectStatusPanel::Quit);
}

void FightReconnectStatusPanel::ShowStatusPanel(bool show) {
  const auto panel = FindOne<FightReconnectStatusPanel>();
  // A panel that is already showing is left alone, so repeated calls do not restart its task or
  // reset its wait button.
  if (show && !(panel && panel->IsShow())) ShowOne<FightReconnectStatusPanel>();
  else if (!show && panel) panel->Hide();
}

void FightReconnectStatusPanel::OnShow() {
  SetText("title/Text", Lang::GetString("fight_net_lag"));
  ShowWaitButton(false);
  StartTask("up", _Update());
}

void FightReconnectStatusPanel::Quit() {
  // With no request left waiting there is nothing to give up, and the press has no effect.
  if (WaitingRequests() > 0) GiveUp();
}

void FightReconnectStatusPanel::ShowWaitButton(bool pressed) {
  SetText("btn_wait/Text", Lang::GetString(pressed ? "fight_ddz" : "fight_jxdd"));
  rect_ext::SetGrayAll(FindChild("btn_wait"), pressed, true, false);
}

Routine FightReconnectStatusPanel::_Update() {
  // Each pass that finds a connection moves the mark forward, so the number counts from the last
  // one that did. A mark of 10.0 and a clock of 13.7 show (3).
  for (double last_connected = HostClock::RealTime();; co_yield kRefreshInterval) {
    std::string status = Lang::GetString("fight_net_status", WaitingRequests()) + "\n";
    if (Network::IsConnected()) {
      last_connected = HostClock::RealTime();
      status += Lang::GetString("fight_net_connected");
    } else {
      status +=
          Lang::GetString("fight_net_connecting") + Format("({0})", TruncToInt(HostClock::RealTime() - last_connected));
    }
    SetText("content", status);
  }
}

}  // namespace dravik
