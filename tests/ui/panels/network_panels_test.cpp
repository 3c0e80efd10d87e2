#include "core/scene/default_loading_panel.h"
#include "net/status/connecting_tips_panel.h"
#include "net/status/network_status_panel.h"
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

}  // namespace
}  // namespace dravik
