// The guilds from home's bottom bar: the list, the recommendation and a guild's card for a player without one, then
// founding a guild, and its window with the windows that its info tab opens, closed before anything is paid.

#include "core/module/plugin_mm.h"
#include "features/gang/find/gang_apply_info_panel.h"
#include "features/gang/find/gang_apply_master_panel.h"
#include "features/gang/find/gang_create_panel.h"
#include "features/gang/find/gang_flag_select_panel.h"
#include "features/gang/find/gang_list_panel.h"
#include "features/gang/find/gang_view_list_panel.h"
#include "features/gang/gang_messages.h"
#include "features/gang/main/gang_join_show_panel.h"
#include "features/gang/main/gang_main_panel.h"
#include "features/gang/main/gang_send_msg_panel.h"
#include "features/gang/main/gang_setup_panel.h"
#include "features/gang/main/gang_weiwang_tips_panel.h"
#include "features/gang/main/gang_window_utils.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "sandbox/player/tour/tour.h"
#include "sandbox/server/game/accounts/account.h"
#include "ui/framework/panel/ui_manager.h"

namespace dravik::sandbox {

namespace {

/// The list stays open after the recommendation's step, for the list's own.
Ref<GangListPanel> OpenList(ClientDriver& driver) {
  if (!UIManager::FindPanel<GangListPanel>()) driver.Tap("gang");
  const Ref<GangListPanel> list = driver.WaitForPanel<GangListPanel>();
  ClientDriver::WaitUntil("the first page of guilds", [&] { return !list->gang_list->arr_gang->empty(); });
  return list;
}

/// The founding's gold, which steps taken again after outages may have spent: the sample player is given what it lacks
/// first, as a purchase in the shop would, since the founding window offers the shop instead of founding.
void AffordTheFounding(ClientDriver& driver) {
  const auto gold = [] { return PluginMM::character->model->Character->gold; };
  const int32_t price = GangChangePrice("gang_create");
  const int64_t short_by = int64_t{price} - gold();
  if (short_by <= 0) return;
  driver.sandbox.game.ForEachSession([short_by](Session& session) {
    AccountChange change(session, AccountOf(session));
    change.AddMoney("gold", short_by);
    change.Send();
  });
  ClientDriver::WaitUntil("the founding's gold", [&] { return gold() >= price; });
}

/// The guild window on its info tab, once the own guild has come.
Ref<GangMainPanel> OpenOwnGuild(ClientDriver& driver) {
  driver.Tap("gang");
  const Ref<GangMainPanel> main = driver.WaitForPanel<GangMainPanel>();
  driver.WaitForNode("btn_get_away");
  return main;
}

}  // namespace

// The server recommends a guild once, after the first page that a guildless player asks for; the hub hears it.
TOUR_STEP(GangJoinShowPanel) {
  OpenList(driver);
  return driver.WaitForPanel<GangJoinShowPanel>();
}

TOUR_STEP(GangListPanel) { return OpenList(driver); }

TOUR_STEP(GangApplyInfoPanel) {
  OpenList(driver);
  driver.Tap("btn_check");
  return driver.WaitForPanel<GangApplyInfoPanel>();
}

TOUR_STEP(GangCreatePanel) {
  OpenList(driver);
  driver.Tap("btn_create");
  return driver.WaitForPanel<GangCreatePanel>();
}

TOUR_STEP(GangFlagSelectPanel) {
  OpenList(driver);
  driver.Tap("btn_create");
  driver.WaitForPanel<GangCreatePanel>();
  driver.Tap("btn_replace");
  return driver.WaitForPanel<GangFlagSelectPanel>();
}

// Founds the guild that the later steps are members of.
TOUR_STEP(GangMainPanel) {
  AffordTheFounding(driver);
  OpenList(driver);
  driver.Tap("btn_create");
  const Ref<GangCreatePanel> create = driver.WaitForPanel<GangCreatePanel>();
  driver.TypeInto("input_bar", "Lanterns");
  driver.Tap(create->FindChild("btn_create"));
  const Ref<GangMainPanel> main = driver.WaitForPanel<GangMainPanel>();
  driver.WaitForNode("btn_get_away");
  return main;
}

TOUR_STEP(GangWeiwangTipsPanel) {
  OpenOwnGuild(driver);
  driver.Tap("btn_tips");
  return driver.WaitForPanel<GangWeiwangTipsPanel>();
}

TOUR_STEP(GangSetupPanel) {
  OpenOwnGuild(driver);
  driver.Tap("btn_setup");
  return driver.WaitForPanel<GangSetupPanel>();
}

TOUR_STEP(GangSendMsgPanel) {
  OpenOwnGuild(driver);
  driver.Tap("btn_gang_message");
  return driver.WaitForPanel<GangSendMsgPanel>();
}

TOUR_STEP(GangApplyMasterPanel) {
  OpenOwnGuild(driver);
  driver.Tap("btn_invite_list");
  return driver.WaitForPanel<GangApplyMasterPanel>();
}

TOUR_STEP(GangViewListPanel) {
  OpenOwnGuild(driver);
  driver.Tap("btn_gang_check");
  return driver.WaitForPanel<GangViewListPanel>();
}

}  // namespace dravik::sandbox
