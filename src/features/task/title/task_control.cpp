/*
 * Opens the title windows on request and keeps hold of just one of them, the task window. The
 * function jump registered at start-up leads to that kept window, built on first use. The details,
 * title-gained and stage-tip windows are made anew at each call.
 */
#include "features/task/title/task_control.h"

#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/tollgate.h"
#include "features/task/title/task_panels.h"

namespace dravik {

void TaskControl::OnAppInit() {
  PluginMM::funopen->AddDestination(OpenFuncDefs::ID_TASK, {this, [this](int32_t) { ShowTaskPanel(true); }});
}

void TaskControl::ShowTaskPanel(bool show) {
  // Kept in its slot: the one window lives for the game, and the reward flight asks whether it is shown.
  if (!task_panel) task_panel = New<TaskPanel>();
  if (show) {
    task_panel->Show();
  } else {
    task_panel->Hide();
  }
}

// False before the first showing too, since `task_panel` is null until `ShowTaskPanel` has run
// once.
bool TaskControl::IsTaskPanelVisabel() const { return task_panel && task_panel->IsShow(); }

void TaskControl::ShowInfoPanel() { ShowNew<TitleInfoPanel>(); }

void TaskControl::ShowUpgradePanel(int32_t oldtitle, int32_t nowtitle, std::function<void()> callback) {
  ShowNew<TitleGetPanel>(oldtitle, nowtitle, std::move(callback));
}

void TaskControl::ShowTaskTipPanel(int32_t tollgate, int32_t status) {
  if (const Ref<MyPanel2> shown = UIManager::FindPanel<TaskTipPanel>(); shown && shown->IsShow()) shown->Hide();
  ShowNew<TaskTipPanel>(DB::TollgateBaseMap[tollgate], status);
}

}  // namespace dravik
