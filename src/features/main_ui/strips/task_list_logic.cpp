/*
 * Shows the current task as a single item and acts on a tap. OnRefresh attaches the task to the
 * item and a tap reads it back from there, so the tap acts on the task last drawn. Taps on the
 * item and calls from outside both pass through Clicked, and ClickTask decides where they lead.
 */
#include "features/main_ui/strips/task_list_logic.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/report/report_manager.h"
#include "core/unlock/func_open_control.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/activities/task.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_model.h"
#include "features/task/title/task_control.h"
#include "features/task/title/task_info_utils.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_manager.h"
#include "resource/managers/sound_manager.h"
#include "ui/common/notice_control.h"

namespace dravik {
namespace {

constexpr int32_t kSortStage = 2;

}  // namespace

TaskListLogic::TaskListLogic() {
  RefreshOn(PluginMM::task->model->OnTaskUpdate);
  RefreshOn(PluginMM::funopen->model->OpenChangeEvent);
}

void TaskListLogic::OnRefresh() {
  const Weak<SceneObject> item = mygui_ext::FindChild(m_listgo, "taskitem");
  // Hidden first, so that both early returns below leave no outdated item on screen.
  item->SetActive(false);
  if (!PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_TASK_PROCESS)) return;
  const Ref<ChTask> task = PluginMM::task->model->GetCurTask();
  if (!task) return;
  item->SetActive(true);
  mygui_ext::SetData(item, Value(task));
  mygui_ext::SetText(item, "title", TaskInfoUtils::GetTaskTitle(task->base_info, task->target, task->value));
  BaseMM::partical->ClearEffect(item->transform());
  mygui_ext::SetActive(item, "effect", task->status == 1);
}

void TaskListLogic::OnClick(const std::string& id) {
  if (id.starts_with("taskitem")) Clicked(_cur_sender->sceneObject());
}

void TaskListLogic::OutClick(const std::string& id) {
  // This call does not come from a tap on the list, so the list's object is tested first; without
  // it nothing happens.
  if (id == "taskitem" && m_listgo) Clicked(mygui_ext::FindChild(m_listgo, "taskitem"));
}

void TaskListLogic::Clicked(const Weak<SceneObject>& item) {
  BaseMM::sound->PlayUISound("click");
  const Ref<ChTask> task = mygui_ext::FindData<ChTask>(item);
  // An item that carries no task still plays the click sound but does nothing more.
  if (task) ClickTask(task);
}

void TaskListLogic::ClickTask(const Ref<ChTask>& taskinfo) {
  const Ref<entity::TaskBase>& row = taskinfo->base_info;
  ReportManager::Instance()->ReportAction("mainui_taskclick",
                                          Format("taskid:{0} status:{1}", row->id, taskinfo->status));
  // Status 1 requests the reward, except for sort id 2, which leads to the current stage instead.
  // With any other status the tap opens the function named in the row, or shows a notice if that
  // is 0. So status 1 with sort id 3 sends the request, and status 0 with function 0 shows the
  // notice.
  if (taskinfo->status == 1 && row->sort_id != kSortStage) {
    PluginMM::task->model->SendGetReward(row->id);
  } else if (taskinfo->status == 1) {
    PluginMM::funopen->GotoFunction(OpenFuncDefs::ID_TOLLGATE, PluginMM::tollgate->model->curInfo.cur_tollgate_id);
  } else if (row->open_func_id == 0) {
    BaseMM::notice->ShowTip(Lang::GetString("task_tip4"));
  } else {
    PluginMM::funopen->GotoFunction(row->open_func_id, row->open_func_target_id);
  }
}

}  // namespace dravik
