// The guild war from the guild window of the guild's master, whom the guild's steps leave in the guild they founded:
// the war's tab, opened by the master, and the rewards that its tips list.

#include "core/module/plugin_mm.h"
#include "features/gang/gang_control.h"
#include "features/gang/main/gang_main_panel.h"
#include "features/gangwar/gang_war_control.h"
#include "features/gangwar/gangwar_messages.h"
#include "sandbox/player/tour.h"
#include "ui/common/reward/common_reward_panel.h"
#include "ui/framework/panel/ui_manager.h"

namespace dravik::sandbox {
namespace {

/// The guild window on the war's tab, the war opened by the master once its state has come.
Ref<GangMainPanel> OpenWarTab(ClientDriver& driver) {
  if (!UIManager::FindPanel<GangMainPanel>()) driver.Tap("gang");
  const Ref<GangMainPanel> window = driver.WaitForPanel<GangMainPanel>();
  ClientDriver::WaitUntil("the war's state", [] { return PluginMM::gangwar->model->_enter_info != nullptr; });
  driver.Tap("tags/gang_pvp");
  ClientDriver::RunFor(0.3);
  if (PluginMM::gangwar->model->_enter_info->open == 0) {
    driver.Tap("btn_open_pvp");
    ClientDriver::WaitUntil("the war opened", [] { return PluginMM::gangwar->model->_enter_info->open != 0; });
  }
  driver.WaitForNode("gang_pvp/pvp_info");
  return window;
}

}  // namespace

TOUR_STEP(CommonRewardAndTipsPanel) {
  const Ref<GangMainPanel> window = OpenWarTab(driver);
  driver.Tap(window->FindChild("viewstack/gang_pvp/pvp_info/btn_tips"));
  return driver.WaitForPanel<CommonRewardAndTipsPanel>();
}

}  // namespace dravik::sandbox
