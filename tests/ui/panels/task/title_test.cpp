// The title windows over the sample's chain of five titles in two rank groups, the third granting two runes.

#include "core/module/plugin_mm.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/db/tables/task.h"
#include "data/entity/activities/task.h"
#include "data/entity/tollgate.h"
#include "features/task/title/task_control.h"
#include "features/task/title/task_panels.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/widgets/controls/toggle_group.h"

namespace dravik {
namespace {

Ref<ChTask> TitleTaskOf(int32_t id, int32_t status, int32_t value = 0, int32_t target = 1) {
  const auto task = New<ChTask>();
  task->base_info = DB::TaskBaseMap[id];
  task->status = status;
  task->value = value;
  task->target = target;
  return task;
}

void HoldTitle(int32_t peer, Array<Ref<ChTask>> tasks) {
  const Ref<TaskModel>& model = PluginMM::task->model;
  model->cur_peer = peer;
  model->curtask_list.clear();
  for (const Ref<ChTask>& task : tasks) model->curtask_list.push_back(task);
}

Ref<MyPanel2> ShowTasks() {
  PluginMM::task->ShowTaskPanel(true);
  return PluginMM::task->task_panel;
}

PANEL_ROW(TaskPanel) {
  // One claimed, one done, one running with a feature to open, one running without.
  HoldTitle(1, {TitleTaskOf(20011, 2), TitleTaskOf(20012, 1, 3, 3), TitleTaskOf(20013, 0, 1, 2),
                TitleTaskOf(20014, 0, 2, 5)});
  return ShowTasks();
}
PANEL_ROW(TaskPanel_NoTitle) {
  HoldTitle(0, {TitleTaskOf(20001, 0), TitleTaskOf(20002, 3), TitleTaskOf(20003, 2, 1, 1)});
  return ShowTasks();
}
PANEL_ROW(TaskPanel_Raisable) {
  HoldTitle(2, {TitleTaskOf(20011, 2), TitleTaskOf(20012, 3, 3, 3)});
  return ShowTasks();
}
PANEL_ROW(TaskPanel_Highest) {
  HoldTitle(5, {});
  return ShowTasks();
}

Ref<entity::TollgateBase> StageWithTask() {
  // No stage of the sample carries a task: the tip's stage is given one.
  const Ref<entity::TollgateBase> stage = DB::TollgateBaseMap[111040];
  stage->task_id = 29001;
  stage->rune_id = 1012;
  return stage;
}

PANEL_ROW(TaskTipPanel) {
  HoldTitle(1, {TitleTaskOf(29001, 1, 1, 1)});
  return ShowNew<TaskTipPanel>(StageWithTask(), 2);
}
PANEL_ROW(TaskTipPanel_Closed) {
  HoldTitle(1, {});
  return ShowNew<TaskTipPanel>(StageWithTask(), 3);
}

PANEL_ROW(TitleInfoPanel) {
  HoldTitle(3, {});
  return ShowNew<TitleInfoPanel>();
}
PANEL_ROW(TitleInfoPanel_Runes) {
  // The next title grants runes.
  HoldTitle(2, {});
  return ShowNew<TitleInfoPanel>();
}
PANEL_ROW(TitleInfoPanel_Bonuses) {
  HoldTitle(5, {});
  return ShowNew<TitleInfoPanel>();
}

PANEL_ROW(TitleGetPanel) {
  return ShowNew<TitleGetPanel>(2, 3, [] {});
}
PANEL_ROW(TitleGetPanel_First) {
  return ShowNew<TitleGetPanel>(0, 1, [] {});
}

}  // namespace
}  // namespace dravik
