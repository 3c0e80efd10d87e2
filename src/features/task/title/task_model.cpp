#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/task/task.h"
#include "data/db/tables/task.h"
#include "data/defs/common_defs.h"
#include "data/defs/task_defs.h"
#include "data/entity/activities/task.h"
#include "data/entity/character.h"
#include "data/entity/scene.h"
#include "features/main_city/main_city_control.h"
#include "features/main_ui/bars/bottom_logic.h"
#include "features/main_ui/bars/head_logic.h"
#include "features/main_ui/main_ui_control.h"
#include "features/main_ui/strips/task_list_logic.h"
#include "features/role/character_control.h"
#include "features/task/task_messages.h"
#include "features/task/title/task_control.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"
#include "net/records/character.h"
#include "resource/managers/sound_manager.h"
#include "ui/common/money/money_bar_logic.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {
namespace {

/// Each reward's icons, and the milliseconds they take to fly from the task strip.
constexpr int kFlyIcons = 15;
constexpr int kFlyMs = 500;
constexpr int kAfterFlightMs = 300;

}  // namespace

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
    // A task that the tables lack has nothing to show or sort by: the look-up logs it, and the others stand.
    const Ref<entity::TaskBase> row = DB::TaskBaseMap[task->id];
    if (!row) continue;
    const auto entry = New<ChTask>();
    entry->base_info = row;
    entry->value = task->value;
    entry->target = task->target;
    entry->status = task->status;
    curtask_list.push_back(entry);
  }
}

void TaskModel::RecvInfo(const Ref<PackTask::M2C_PEERAGE_INFO>& data) {
  PeerUpdate(*data);
  OnTaskUpdate.Invoke();
  GetAllTaskAward();
  updateRedflag();
}

void TaskModel::GetAllTaskAward() {
  // Title tasks are claimed as soon as they are done; stage tasks only through their stage.
  for (const Ref<ChTask>& task : curtask_list) {
    if (task->status == TASK_DONE_STATUS && task->base_info->sort_id == TaskDefs::PARENT_SORT_ID_PEERAGE) {
      SendGetReward(task->base_info->id);
    }
  }
}

void TaskModel::RecvUpdate(const Ref<PackTask::M2C_PEERAGE_TASK_UPDATE>& data) {
  const Ref<ChTask> task = GetChTask(data->task->id);
  if (!task) return;
  task->value = data->task->value;
  task->target = data->task->target;
  task->status = data->task->status;
  OnTaskUpdate.Invoke();
  GetAllTaskAward();
  updateRedflag();
}

void TaskModel::OnRecvUpgrade(const Ref<PackTask::M2C_PEERAGE_UPGRADE>& data) {
  // The new title applies only once its effect has ended, or been stopped.
  const Ref<PackTask::M2C_PEERAGE_INFO> info = data->update_dt;
  const Weak<TaskModel> self = this;
  control->ShowUpgradePanel(_nowtitle, _nexttitle, [self, info] {
    if (!self) return;
    self->PeerUpdate(*info);
    self->OnTaskUpdate.Invoke();
    self->updateRedflag();
    self->control->ShowTaskPanel(false);
  });
}

void TaskModel::OnRecvReward(const Ref<PackTask::M2C_PEERAGE_FETCH_TASK_REWARD>& data) {
  if (!_task) _task = New<Task>(true);
  // A flight under way is cut short: its leave action credits its amounts at once.
  if (_task->IsRunning()) _task->Stop();
  _task->Start(FlyCoin(data));
}

Routine TaskModel::FlyCoin(Ref<PackTask::M2C_PEERAGE_FETCH_TASK_REWARD> data) {
  const int32_t addexp = data->exp.value_or(0);
  const int32_t addiron = data->iron.value_or(0);
  const int32_t addsilver = data->silver.value_or(0);
  // Added to the values of the moment the flight ends, so that an update of the role during the flight is kept.
  Task::SetLeave([data] {
    if (data->exp.value_or(0) <= 0 && data->iron.value_or(0) <= 0 && data->silver.value_or(0) <= 0) return;
    const Ref<entity::Character>& role = PluginMM::character->model->Character;
    if (!role) return;
    const auto update = New<PackCharacter::Character>();
    update->gcid = role->gcid;
    if (data->exp) update->exp = role->exp + *data->exp;
    if (data->iron) update->iron = role->iron + *data->iron;
    if (data->silver) update->silver = role->silver + *data->silver;
    PluginMM::character->model->Roleupdate(update);
  });
  const auto& scene = PluginMM::scene->model->SceneBase;
  const bool in_town = scene && scene->scene_sort_id == SceneDefs::SCENE_SORT_ID_NORMAL_MCITY;
  const Ref<MyPanel2>& window = control->task_panel;
  const Ref<MainUIControl>& main_ui = PluginMM::mainUI;
  if (!in_town || (window && window->IsShow()) || !main_ui->task || !main_ui->head) co_return;
  // The icons leave the task strip; without the main screen in view there is nothing to fly between.
  const Weak<SceneObject> start = main_ui->task->sceneObject();
  if (!start || !start->IsActiveInHierarchy() || !main_ui->head->sceneObject()) co_return;
  const Ref<MainCityControl>& town = PluginMM::mainCity;
  if (addexp > 0) {
    BaseMM::sound->PlayUISound("get_exp");
    co_yield Task::Call(town->PlayCommonIconFlyEffect(start, main_ui->head->FindChild("expbar"), "common/icon-590",
                                                      addexp, kFlyIcons, kFlyMs, this));
    co_yield kAfterFlightMs;
  }
  const Ref<MoneyBarLogic>& bar = main_ui->moneybar;
  if (addiron > 0) {
    BaseMM::sound->PlayUISound("get_stone");
    co_yield Task::Call(town->PlayCommonIconFlyEffect(start, bar ? bar->GetTypePosObj(MoneyType::Iron) : nullptr,
                                                      "common/icon-570", addiron, kFlyIcons, kFlyMs, this));
    co_yield kAfterFlightMs;
  }
  if (addsilver > 0) {
    BaseMM::sound->PlayUISound("get_gold");
    co_yield Task::Call(town->PlayCommonIconFlyEffect(start, bar ? bar->GetTypePosObj(MoneyType::Silver) : nullptr,
                                                      "common/icon-571", addsilver, kFlyIcons, kFlyMs, this));
    co_yield kAfterFlightMs;
  }
}

Ref<ChTask> TaskModel::GetCurTask() {
  if (curtask_list.empty()) return nullptr;
  // The guides ask at every frame, and the list is mostly in order already: a stable sort of it would change nothing,
  // and allocates.
  const auto before = [](const Ref<ChTask>& a, const Ref<ChTask>& b) {
    return a->base_info->order_by < b->base_info->order_by;
  };
  for (int i = 1; i < curtask_list.size(); ++i) {
    if (!before(curtask_list[i], curtask_list[i - 1])) continue;
    curtask_list.Sort(before);
    break;
  }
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
