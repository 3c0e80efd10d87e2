// The line-up windows, which every mode opens with its own rules; here the campaign's, on its first stage once the
// campaign's steps have passed it, and the sweep of that stage.

#include "core/module/plugin_mm.h"
#include "data/defs/equip_defs.h"
#include "data/entity/equip.h"
#include "features/bag/package_control.h"
#include "features/bag/package_messages.h"
#include "features/bag/package_model.h"
#include "features/campaign/panels/tollgate_enter_panel.h"
#include "features/campaign/tollgate_auto_fight_panel.h"
#include "features/lineup/pickers/zhenrong_select_equip_panel.h"
#include "features/lineup/pickers/zhenrong_select_juanzhou_panel.h"
#include "features/lineup/zhenrong_panel.h"
#include "features/lineup/zhenrong_power_panel.h"
#include "sandbox/player/tour/roads.h"
#include "sandbox/player/tour/tour.h"
#include "sandbox/server/game/accounts/account.h"

namespace dravik::sandbox {
namespace {

Ref<ZhenrongPanel> OpenEditor(ClientDriver& driver) {
  Roads::OpenFirstStageAgain(driver);
  driver.Tap("btn_enter");
  return driver.WaitForPanel<ZhenrongPanel>();
}

/// The flame scroll, of which a new account holds three.
constexpr int32_t kFlameScroll = 21010401;

/// The scroll picker opens only over the bag's scrolls, which battles use now and then, and more of them once steps
/// are taken again after outages and the recoveries play battles out: with none left, the sample player is given one
/// first, as a reward would.
void KeepAScroll(ClientDriver& driver) {
  const auto holds_one = [] {
    return PluginMM::package->model->ItemList.Any([](const auto& stack) {
      const Ref<entity::EquipBase> base = stack->equipbase();
      return base && stack->stack_num > 0 && base->equip_sort_id == EquipDefs::EQIIP_SORT_ID_SKILL;
    });
  };
  if (holds_one()) return;
  driver.sandbox.game.ForEachSession([](Session& session) {
    AccountChange change(session, AccountOf(session));
    change.AddItem(kFlameScroll, 1);
    change.Send();
  });
  ClientDriver::WaitUntil("a scroll in the bag", holds_one);
}

}  // namespace

TOUR_STEP(LineUpPower) {
  OpenEditor(driver);
  driver.Tap("btn_tips");
  return driver.WaitForPanel<ZhenrongPowerPanel>();
}

TOUR_STEP(LineUpPiece) {
  OpenEditor(driver);
  driver.Tap("equipment1/equipment");
  return driver.WaitForPanel<ZhenrongSelectEquipPanel>();
}

TOUR_STEP(LineUpScrolls) {
  KeepAScroll(driver);
  OpenEditor(driver);
  driver.Tap("item_group/juanzhouitem1");
  return driver.WaitForPanel<ZhenrongSelectJuanzhouPanel>();
}

TOUR_STEP(Sweep) {
  Roads::OpenFirstStageAgain(driver);
  driver.Tap("btn_sweep");
  return driver.WaitForPanel<TollgateAutoFightPanel>();
}

}  // namespace dravik::sandbox
