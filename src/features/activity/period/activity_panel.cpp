/*
 * Sets up the activity window and links its red dots to the main screen. The control creates the
 * window at app start and keeps it, so a page's dot added through AddLeftFlags can reach
 * ModifyFlags, which passes a single on or off state to the top-right menu. The page to show is
 * only stored at first and is applied once the menu component initialises.
 */
#include "features/activity/period/activity_panel.h"

#include "core/module/plugin_mm.h"
#include "data/defs/open_func_defs.h"
#include "features/activity/activity_control.h"
#include "features/main_ui/bars/top_right_logic.h"
#include "features/task/sign/day_sign_logic.h"
#include "resource/managers/performance_manager.h"
#include "ui/common/money/money_bar_logic.h"
#include "ui/widgets/controls/toggle_group.h"

namespace dravik {

namespace {

constexpr float kFlagX = -14;
constexpr float kFlagY = -19;

}  // namespace

ActivityPanel::ActivityPanel() : MyPanel2(Dialog("activity_panel", {.closes_on = {CompId::OUTSIDE}})) {
  m_sign = AddChild<DaySignLogic>("content/sign");
  _moneybar = AddChild<MoneyBarLogic>("money_bar");
  _moneybar->set_mask(MoneyMask::Gold);
}

// Other components are passed over. The page stored by OpenWith takes effect here, after the sign
// entry has been tied to its function's opening.
void ActivityPanel::OnInitComp(const std::string& id) {
  if (id != "menulist") return;
  SetFuncOpen("menulist/sign", OpenFuncDefs::ID_DAILY_SIGN);
  _menu->SelectItemById(_page);
}

void ActivityPanel::ModifyFlags(const FlagList& flags) {
  TopRightLogic::AddRedFlags(TopRightMenuType::Activity, flags && !flags->empty());
}

void ActivityPanel::AddLeftFlags(std::string_view btn_id, bool add) {
  const std::string flag = Format("ActivityPanel/menulist/{0}", btn_id);
  if (add) {
    AddFlag(flag, kFlagX, kFlagY);
  } else {
    RemoveFlag(flag);
  }
}

void ActivityControl::OnAppInit() {
  PerformanceManager::AddFullScreenPanel({this, &ActivityControl::IsPanelVisable});
  // Made now, not at its first opening: the red dots inside the window light the Activity button at home before it
  // ever shows.
  KeptOne<ActivityPanel>();
}

void ActivityControl::ShowPanel(std::string_view selectid) { ShowOne<ActivityPanel>(selectid); }

// The window outlives its showings, so finding it is not enough: a kept but hidden window must
// answer false.
bool ActivityControl::IsPanelVisable() const {
  const Ref<ActivityPanel> window = FindOne<ActivityPanel>();
  return window && window->Visible();
}

}  // namespace dravik
