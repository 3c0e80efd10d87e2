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
#include "sandbox/player/tour.h"
#include "ui/common/input/common_input_panel.h"
#include "ui/common/reward/common_reward_panel.h"

namespace dravik::sandbox {
namespace {

/// A code of accounts/gift_codes.json, which rewards its first use on each account.
constexpr std::string_view kGiftCode = "WELCOME";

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

TOUR_NOT_REACHED(RoleChangeGenderPanel, "opens from the story's choice of gender, which no trigger script holds yet");
TOUR_NOT_REACHED(RoleUpgradeTipPanel, "opens from a chapter that needs a higher level, which the tour does not reach");
TOUR_NOT_REACHED(StatPanel, "shows on test platforms and from the console's statistics switch, not by a tap");

TOUR_NOT_REACHED(HeadGetPanel,
                 "opens only at the server's push of newly won heads, and no rule says when the sandbox sends it");

}  // namespace dravik::sandbox
