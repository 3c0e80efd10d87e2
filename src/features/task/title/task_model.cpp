#include "core/module/plugin_mm.h"
#include "data/db/tables/task.h"
#include "data/defs/task_defs.h"
#include "data/entity/activities/task.h"
#include "features/main_ui/bars/bottom_logic.h"
#include "features/role/character_control.h"
#include "features/task/task_control.h"
#include "features/task/task_messages.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"
#include "net/records/character.h"

namespace dravik {

void TaskModel::OnAppInit() {
  OpcodeMap::AddCallback(this, &TaskModel::RecvInfo);
  OpcodeMap::AddCallback(this, &TaskModel::RecvUpdate);
  OpcodeMap::AddCallback(this, &TaskModel::OnRecvUpgrade);
  OpcodeMap::AddCallback(this, &TaskModel::OnRecvReward);
}

void TaskModel::PeerUpdate(const PackTask::M2C_PEERAGE_INFO& data) {
  curtask_list.clear();
  cur_peer = data.peerage_id;
  for (const Ref<PackTask::Task>& task : data.tasks) {
    const auto entry = New<ChTask>();
    entry->base_info = DB::TaskBaseMap[task->id];
    entry->value = task->value;
    entry->target = task->target;
    entry->status = task->status;
    curtask_list.push_back(entry);
  }
}

void TaskModel::RecvInfo(const Ref<PackTask::M2C_PEERAGE_INFO>& data) {
  PeerUpdate(*data);
  OnTaskUpdate.Invoke();
  // Title tasks are claimed as soon as they are done; stage tasks only through their stage.
  for (const Ref<ChTask>& task : curtask_list) {
    if (task->status == TASK_DONE_STATUS && task->base_info->sort_id == TaskDefs::PARENT_SORT_ID_PEERAGE) {
      SendGetReward(task->base_info->id);
    }
  }
  updateRedflag();
}

void TaskModel::RecvUpdate(const Ref<PackTask::M2C_PEERAGE_TASK_UPDATE>& data) {
  const Ref<ChTask> task = GetChTask(data->task->id);
  if (!task) return;
  task->value = data->task->value;
  task->target = data->task->target;
  task->status = data->task->status;
  OnTaskUpdate.Invoke();
  if (task->status == TASK_DONE_STATUS && task->base_info->sort_id == TaskDefs::PARENT_SORT_ID_PEERAGE) {
    SendGetReward(task->base_info->id);
  }
  updateRedflag();
}

void TaskModel::OnRecvUpgrade(const Ref<PackTask::M2C_PEERAGE_UPGRADE>& data) {
  // TODO(task): show the title-gained effect first, and apply the title as it ends.
  PeerUpdate(*data->update_dt);
  OnTaskUpdate.Invoke();
  updateRedflag();
  control->ShowTaskPanel(false);
}

void TaskModel::OnRecvReward(const Ref<PackTask::M2C_PEERAGE_FETCH_TASK_REWARD>& data) {
  // TODO(task): fly the amounts into the bars in the town, and credit them as the flight ends.
  const Ref<entity::Character>& role = PluginMM::character->model->Character;
  if (!role || !(data->exp || data->iron || data->silver)) return;
  const auto update = New<PackCharacter::Character>();
  update->gcid = role->gcid;
  if (data->exp) update->exp = role->exp + *data->exp;
  if (data->iron) update->iron = role->iron + *data->iron;
  if (data->silver) update->silver = role->silver + *data->silver;
  PluginMM::character->model->Roleupdate(update);
}

Ref<ChTask> TaskModel::GetCurTask() {
  if (curtask_list.empty()) return nullptr;
  curtask_list.Sort(
      [](const Ref<ChTask>& a, const Ref<ChTask>& b) { return a->base_info->order_by < b->base_info->order_by; });
  return curtask_list.Find([](const Ref<ChTask>& task) { return task->status != TASK_OVER_STATUS; });
}

Ref<ChTask> TaskModel::GetChTask(int32_t taskid) const {
  return curtask_list.Find([&](const Ref<ChTask>& task) { return task->base_info->id == taskid; });
}

void TaskModel::SendGetReward(int32_t taskid) {
  Network::SendProbuf(Make<PackTask::C2M_PEERAGE_FETCH_TASK_REWARD>([&](auto& r) { r.task_id = taskid; }));
}

void TaskModel::ClientFinishTask(int32_t open_func_id) {
  for (const Ref<ChTask>& task : curtask_list) {
    if (task && task->base_info->task_type == TaskDefs::TASK_TYPE_CNT_CLIENT_TRIGGER &&
        task->base_info->open_func_id == open_func_id && task->status == TASK_NOT_DO_STATUS) {
      SendFinishTask(TaskDefs::TASK_TYPE_CNT_CLIENT_TRIGGER, open_func_id);
    }
  }
}

void TaskModel::FinishFilmTask(int32_t film_id) { SendFinishTask(TaskDefs::TASK_TYPE_FIN_PLOT, film_id); }

void TaskModel::SendFinishTask(int32_t tasktype, int32_t taskid) {
  Network::SendProbuf(Make<PackTask::C2M_TASK_CLIENT_FINISH>([&](auto& r) {
    r.task_type = tasktype;
    r.param1 = taskid;
  }));
}

void TaskModel::SendUpgrade(int32_t nowtitle, int32_t nexttitle) {
  _nowtitle = nowtitle;
  _nexttitle = nexttitle;
  Network::SendProbuf<PackTask::C2M_PEERAGE_UPGRADE>();
}

bool TaskModel::HaveRedflag() const {
  const auto& titles = DB::PeerageBaseList;
  if (!titles.empty() && cur_peer == titles[titles.size() - 1]->id) return false;
  // The first unclaimed task is the one the strip shows with its own glow; a later done one lights the dot.
  bool found_unclaimed = false;
  for (const Ref<ChTask>& task : curtask_list) {
    if (task->status == TASK_OVER_STATUS) continue;
    if (found_unclaimed && task->status == TASK_DONE_STATUS) return true;
    found_unclaimed = true;
  }
  return !found_unclaimed;
}

bool TaskModel::CanUpPeer1() const {
  return cur_peer == 0 && !curtask_list.empty() &&
         !curtask_list.Any([](const Ref<ChTask>& task) { return task->status != TASK_OVER_STATUS; });
}

Ref<entity::TaskBase> TaskModel::GetTask(int32_t taskid) const { return DB::TaskBaseMap[taskid]; }

void TaskModel::updateRedflag() const { BottomLogic::AddRedFlags(BottomMenuType::Task, HaveRedflag()); }

}  // namespace dravik
