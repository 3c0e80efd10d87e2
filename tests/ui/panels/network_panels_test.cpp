#include "core/scene/default_loading_panel.h"
#include "net/dispatch/network.h"
#include "net/status/connecting_tips_panel.h"
#include "net/status/maintain_panel.h"
#include "net/status/network_status_panel.h"
#include "resource/lang/lang.h"
#include "tests/ui/panels/panel_rows.h"

namespace dravik {
namespace {

PANEL_ROW(NetworkStatusPanel) {
  NetworkStatusPanel::ShowMaintain("The connection to the server has been lost.", nullptr);
  return PlayTest::WaitForPanel<NetworkStatusPanel>();
}
PANEL_ROW(ConnectingTipsPanel) { return ShowNew<ConnectingTipsPanel>(); }
PANEL_ROW(DelayPanel) { return ShowNew<network::DelayPanel>(); }
PANEL_ROW(DefaultLoadingPanel) {
  Task::Run(DefaultLoadingPanel::Instance()->StartShow());
  return DefaultLoadingPanel::Instance();
}

// The player reads why the connection went, and a later cause, such as a takeover, does not change it under the tap.
TEST_F(Panels, NetworkStatusPanel_TheDisconnectPanelKeepsItsFirstTextWhileShown) {
  Network::Close("");
  WaitUntilShown(WaitForPanel<NetworkStatusPanel>());
  NetworkStatusPanel::ShowDisconnect(true, true);
  RunFor(0.5);
  EXPECT_EQ(TextOf("content/text"), Lang::GetString("error_net_disconnect"));
}

// The countdown goes by itself once the connection is gone, while the network module answers with the disconnect panel.
TEST_F(Panels, MaintainPanel_HidesItselfOnceTheConnectionIsGone) {
  Network::Close("");
  const Ref<network::MaintainPanel> panel = ShowOne<network::MaintainPanel>();
  WaitUntil("the countdown gone", [&] { return !panel->IsShow(); }, 5);
}

}  // namespace
}  // namespace dravik
