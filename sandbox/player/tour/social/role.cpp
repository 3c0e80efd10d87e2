// The player's own windows: from the head bar's head, the role window, its profile and settings tabs, and the windows
// that these open. The first tap of a data folder also shows the reminder to bind the account.

#include "features/bag/rune/rune_panels.h"
#include "features/role/profile/change_server_panel.h"
#include "features/role/profile/role_change_head_panel.h"
#include "features/role/profile/role_change_name_panel.h"
#include "features/role/profile/role_info_panel.h"
#include "features/role/profile/role_level_up_panel.h"
#include "features/role/system/account_bind_panel.h"
#include "features/role/system/change_lan_panel.h"
#include "features/wanfa/wanfa_main_panel.h"
#include "sandbox/player/tour/tour.h"
#include "tools/gm_panel.h"
#include "ui/common/input/common_input_panel.h"
#include "ui/common/reward/common_reward_panel.h"

namespace dravik::sandbox {
namespace {

/// A code of accounts/gift_codes.json, which rewards its first use on each account.
constexpr std::string_view kGiftCode = "WELCOME";
/// The console opens at a hold of the adventure button past a whole second of the server's clock.
constexpr double kRoleConsoleHold = 2.5;
/// Its buttons take one press a second.
constexpr double kConsoleButtonWait = 1;
/// The last stage of the chapter before the first that needs a higher level than the sample player's.
constexpr int32_t kBeforeLevelledChapter = 112080;
constexpr std::string_view kLevelledChapterFirstStage = "pass113010";

Ref<RoleInfoPanel> OpenRoleInfo(ClientDriver& driver) {
  driver.Tap("head/head");  // The head bar's tappable box, inside its picture's frame.
  return driver.WaitForPanel<RoleInfoPanel>();
}

/// A node of the role window by its path, since the tabs and their views share their names.
void TapInRoleInfo(ClientDriver& driver, std::string_view path) {
  const Ref<RoleInfoPanel> info = OpenRoleInfo(driver);
  ClientDriver::WaitUntil(path, [&] { return info->FindChild(path, true, false) != nullptr; });
  driver.Tap(info->FindChild(path));
}

/// A line of the developer console, typed into its log window's filter, which runs what begins with "./"; the back key
/// then closes the window.
void RunConsoleLine(ClientDriver& driver, std::string_view line) {
  driver.Hold(ClientDriver::CenterOf(driver.WaitForNode("risk")), kRoleConsoleHold);
  const Ref<GMPanel> console = driver.WaitForPanel<GMPanel>();
  driver.TypeInto("filter", Format("./{0}", line));
  ClientDriver::RunFor(kConsoleButtonWait);
  driver.Tap("btn_filter");
  driver.PressBack();
  ClientDriver::WaitUntil("the console closed", [&] { return !console->IsShow(); });
}

void OpenSettings(ClientDriver& driver) { TapInRoleInfo(driver, "menulist/menu_setting"); }

void TapInSettings(ClientDriver& driver, std::string_view button) {
  OpenSettings(driver);
  driver.Tap(button);
}

}  // namespace

// Once in fourteen days, over the role window.
TOUR_STEP(AccountBind) {
  driver.Tap("head/head");  // The head bar's tappable box, inside its picture's frame.
  return driver.WaitForPanel<AccountBindPanel>();
}

TOUR_STEP(RoleInfo) { return OpenRoleInfo(driver); }

TOUR_STEP(RoleChangeHead) {
  TapInRoleInfo(driver, "content/menu_player/card/head");
  return driver.WaitForPanel<RoleChangeHeadPanel>();
}

TOUR_STEP(RoleChangeName) {
  TapInRoleInfo(driver, "content/menu_player/card/btn_edit_name");
  return driver.WaitForPanel<RoleChangeNamePanel>();
}

TOUR_STEP(ChangeServer) {
  TapInSettings(driver, "btn_sever_switch");
  return driver.WaitForPanel<ChangeServerPanel>();
}

TOUR_STEP(RoleChangeArea) {
  TapInSettings(driver, "btn_sever_switch");
  driver.WaitForPanel<ChangeServerPanel>();
  driver.Tap("btn_area_switch");
  return driver.WaitForPanel<RoleChangeAreaPanel>();
}

TOUR_STEP(ChangeLan) {
  TapInSettings(driver, "btn_language");
  return driver.WaitForPanel<ChangeLanPanel>();
}

TOUR_STEP(PushSetting) {
  TapInSettings(driver, "btn_message");
  return driver.WaitForPanel<PushSettingPanel>();
}

TOUR_STEP(GiftCode) {
  TapInSettings(driver, "btn_exchange");
  return driver.WaitForPanel<CommonInputPanel>();
}

TOUR_STEP(GiftCodeReward) {
  TapInSettings(driver, "btn_exchange");
  driver.WaitForPanel<CommonInputPanel>();
  driver.TypeInto("input", kGiftCode);
  driver.Tap("btn2");
  return driver.WaitForPanel<CommonRewardPanel>();
}

TOUR_STEP(RuneAdd) {
  TapInRoleInfo(driver, "menulist/menu_rune");
  driver.Tap("btn_list");
  return driver.WaitForPanel<RuneAddPanel>();
}

TOUR_STEP(RuneTips) {
  TapInRoleInfo(driver, "menulist/menu_rune");
  driver.Tap("runeitem1");
  return driver.WaitForPanel<RuneTipsPanel>();
}

/// The first stage of a chapter above the player's level asks for the level, once the console has moved the campaign
/// past the chapter before it. The campaign stays there for the steps after it.
TOUR_STEP(RoleUpgradeTipPanel) {
  RunConsoleLine(driver, Format("tollgate_set {0}", kBeforeLevelledChapter));
  // The hold's release may have opened the hub under the console.
  const Ref<WanfaMainPanel> hub = UIManager::FindPanel<WanfaMainPanel>();
  if (!hub || !hub->IsShow()) driver.Tap("risk");
  driver.Tap("wanfa_1");
  driver.Tap(kLevelledChapterFirstStage);
  return driver.WaitForPanel<RoleUpgradeTipPanel>();
}

}  // namespace dravik::sandbox
