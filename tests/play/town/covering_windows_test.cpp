// The windows that cover the whole town, opened over it from home: while one shows, the town's camera rests.

#include "core/module/plugin_mm.h"
#include "features/bag/package_control.h"
#include "features/chat/chat_control.h"
#include "features/chat/chat_panel.h"
#include "features/lineup/zhenrong_control.h"
#include "features/mail/mail_box_control.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/panels/city_building_total_panel.h"
#include "features/role/character_control.h"
#include "features/shop/shop_control.h"
#include "platform/host/clock.h"
#include "platform/render/camera.h"
#include "tests/play/play.h"
#include "ui/framework/panel/ui_manager.h"

namespace dravik {
namespace {

struct CoveringWindow {
  std::string_view name;
  std::function<void()> open;
  std::function<bool()> shown;
  /// Puts it away; the windows over the main screen go together by default.
  std::function<void()> close = [] { PluginMM::mainCity->HidePanelOverMainUI(); };
};

std::ostream& operator<<(std::ostream& out, const CoveringWindow& window) { return out << window.name; }

const CoveringWindow kCoveringWindows[] = {
    {"bag", [] { sandbox::ClientDriver::Tap("bag"); }, [] { return PluginMM::package->IsPackagePanelVisable(); }},
    {"shop", [] { sandbox::ClientDriver::Tap("shop"); }, [] { return PluginMM::shop->IsShopPanelVisabel(); }},
    {"mail", [] { PluginMM::mailbox->ShowPanel(); }, [] { return PluginMM::mailbox->IsMailPanelVisable(); }},
    {"chat", [] { PluginMM::chat->ShowChatPanel(ChatPanel::World); },
     [] { return PluginMM::chat->IsChatPanelVisable(); }},
    {"role", [] { PlayTest::OpenRoleInfo(); }, [] { return PluginMM::character->IsRoleInfoPanelVisable(); }},
    {"map", [] { PluginMM::mainCity->ShowTollgatePanelForScene(); },
     [] { return PluginMM::mainCity->IsTollgatePanelVisable(); }},
    {"lineup", [] { PluginMM::zhenrong->ShowMain({.SelectTeamId = 1, .Btn1_text = "Fight"}); },
     [] { return PluginMM::zhenrong->IsZhenrongPanelVisable(); }},
    // It lies just below the windows over the main screen.
    {"overview", [] { PluginMM::mainCity->ShowBuildingTotalPanel(); },
     [] { return PluginMM::mainCity->IsTotalPanelVisable(); },
     [] { UIManager::FindPanel<CityBuildingTotalPanel>()->Hide(); }},
};

class CoveringWindowTest : public PlayTest, public testing::WithParamInterface<CoveringWindow> {
 public:
  CoveringWindowTest() : PlayTest(DisplayForPictures()) {}
};

/// A second after the window shows, the frames run at the windows' rate and the town's camera rests; once the window
/// is put away they come back at once.
TEST_P(CoveringWindowTest, RestsTheTownWhileItCoversIt) {
  constexpr int kWindowsFrameRate = 60;
  constexpr int kTownFrameRate = 40;
  ReachHome();
  GetParam().open();
  WaitUntil(GetParam().name, GetParam().shown);
  RunFor(1.2);
  EXPECT_EQ(HostClock::TargetFrameRate(), kWindowsFrameRate);
  EXPECT_FALSE(Camera::Main() && Camera::Main()->IsActiveAndEnabled());
  if (WantsPictures()) Screenshot(Format("CoveringWindow_{0}", GetParam().name));
  GetParam().close();
  WaitUntil("the window put away", [] { return !GetParam().shown(); });
  Step();
  EXPECT_EQ(HostClock::TargetFrameRate(), kTownFrameRate);
  EXPECT_TRUE(Camera::Main() && Camera::Main()->IsActiveAndEnabled());
}
INSTANTIATE_TEST_SUITE_P(EachWindow, CoveringWindowTest, testing::ValuesIn(kCoveringWindows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dravik
