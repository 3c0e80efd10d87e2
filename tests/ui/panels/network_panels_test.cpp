#include "core/scene/default_loading_panel.h"
#include "net/dispatch/network.h"
#include "net/status/connecting_tips_panel.h"
#include "net/status/maintain_panel.h"
#include "net/status/network_status_panel.h"
#include "resource/lang/lang.h"
#include "resource/web/cache_loader.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/widgets/effects/clip_slider.h"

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

// A download during an entry shows its megabytes and a bar, and both go when it ends while the panel stays.
TEST_F(Panels, DefaultLoadingPanel_ShowsADownloadInMegabytesUntilItEnds) {
  const Ref<DefaultLoadingPanel> panel = DefaultLoadingPanel::Instance();
  Task::Run(panel->StartShow());
  WaitUntilShown(panel);
  const auto download = New<CacheLoader>(FileInfos{});
  download->LostedSize = 1536 * 1024;
  download->LoadedSize = 512 * 1024;
  panel->SetResLoadingStatuse(download, "ignored");
  RunFor(0.1);
  EXPECT_EQ(TextOf("info"), "0.50/1.50M");
  EXPECT_TRUE(panel->sceneObject()->Find("progress_bar")->IsActiveSelf());
  EXPECT_FLOAT_EQ(panel->sceneObject()->Find("progress_bar/img")->GetComponent<ClipSlider>()->GetValue(), 1.0F / 3);

  download->IsDone = true;
  RunFor(0.1);
  EXPECT_EQ(TextOf("info"), "");
  EXPECT_FALSE(panel->sceneObject()->Find("progress_bar")->IsActiveSelf());
  EXPECT_TRUE(panel->IsShow());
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
