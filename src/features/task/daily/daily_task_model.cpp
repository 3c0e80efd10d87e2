/*
 * Keeps the daily tasks as the server last sent them, sends the player's requests and announces
 * the answers. Each answer that brings a list goes through updateTask, which replaces all task
 * objects, and is then announced by OnDataUpdate for a full redraw or by OnSpeedResp for one slot.
 * A reward's list is held back until its window is dismissed. Positions matter more than ids here:
 * a claimed or skipped task is looked up before the list is replaced, and its position then names
 * the task that took its place.
 */
#include "core/log/log.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/task.h"
#include "data/defs/task_defs.h"
#include "data/entity/activities/task.h"
#include "data/entity/equip.h"
#include "data/entity/item.h"
#include "features/task/daily/daily_task_control.h"
#include "features/task/daily/daily_task_panels.h"
#include "features/task/task_messages.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"
#include "resource/lang/lang.h"
#include "ui/common/lang_utils.h"
#include "ui/common/reward/common_reward_panel.h"
#include "util/time/time_utils.h"

namespace dravik {

using namespace PackDailyTask;

// The row is looked up on first use and kept. A failed look-up is not remembered, so each further
// call searches and logs again; callers must expect null.
Ref<entity::TaskBase> DailyTaskInfo::baseinfo() {
  if (!_baseinfo) {
    _baseinfo = DB::TaskBaseMap[id];
    if (!_baseinfo) Log::LogError("taskid:{0} not find", id);
  }
  return _baseinfo;
}

// Seconds left of the guild's cool-down, and 0 for a task of another kind, a missing row, no
// cool-down or one that has ended. With gang_cd at 1000 it gives 60 at 940 and 0 from 1000 on, so
// it is not negative.
int32_t DailyTaskInfo::gangcd() {
  const Ref<entity::TaskBase> row = baseinfo();
  if (!row || row->sort_id != TaskDefs::PARENT_SORT_ID_GANG) return 0;
  const int32_t gang_cd = PluginMM::dailytask->model->gang_cd;
  const int64_t now = TimeUtils::GetServerTimeSec();
  return gang_cd > 0 && now < gang_cd ? gang_cd - now : 0;
}

void DailyTaskModel::OnAppInit() {
  OpcodeMap::AddCallback(this, &DailyTaskModel::RecvInfo);
  OpcodeMap::AddCallback(this, &DailyTaskModel::RecRewardOk);
  OpcodeMap::AddCallback(this, &DailyTaskModel::RecvSpeedUpRes);
}

void DailyTaskModel::SendGetInfo() { Network::SendProbuf<C2M_DAILY_TASK_GET_INFO>(); }

void DailyTaskModel::SendGetReward(int32_t id) {
  Network::SendProbuf(Make<C2M_DAILY_TASK_REWARD>([&](auto& r) { r.id = id; }));
}

void DailyTaskModel::SendSpeedUp(int32_t id) {
  Network::SendProbuf(Make<C2M_DAILY_TASK_CD_QUICK>([&](auto& r) { r.id = id; }));
}

// Gives the first task of that sort; tasks without a table row are passed over.
Ref<DailyTaskInfo> DailyTaskModel::GetTaskInfo(int32_t sortid) const {
  return tasklist.Find([&](const Ref<DailyTaskInfo>& task) {
    const Ref<entity::TaskBase> row = task->baseinfo();
    return row && row->sort_id == sortid;
  });
}

int DailyTaskModel::IndexOf(int32_t id) const {
  return tasklist.FindIndex([&](const Ref<DailyTaskInfo>& task) { return task->id == id; });
}

// Builds new task objects instead of changing the old ones, so a window or routine that holds a
// task keeps the values it was opened with. A null message empties the list and leaves gang_cd and
// cd_timestmp as they were.
void DailyTaskModel::updateTask(const Ref<M2C_DAILY_TASK_GET_INFO>& datainfo) {
  tasklist.clear();
  if (!datainfo) return;
  for (const Ref<dailyTaskInfo>& entry : datainfo->tasks) {
    const auto task = New<DailyTaskInfo>();
    task->id = static_cast<int32_t>(entry->id);
    task->value = entry->value;
    task->target = entry->target;
    task->status = entry->status;
    // An absent time becomes 0, which every comparison with the clock takes as already past.
    task->next_refresh_time = entry->next_refresh_time.value_or(0);
    task->next_rare_son = entry->next_rare_son;
    task->next_rare_mom = entry->next_rare_mom;
    task->rare_id = entry->rare_id;
    tasklist.push_back(task);
  }
  gang_cd = datainfo->gang_cd.value_or(0);
  cd_timestmp = datainfo->cd_timestmp;
}

void DailyTaskModel::RecvInfo(const Ref<M2C_DAILY_TASK_GET_INFO>& data) {
  // The list must be replaced before the event, because the listeners read it from the model.
  updateTask(data);
  OnDataUpdate.Invoke();
}

void DailyTaskModel::RecRewardOk(const Ref<M2C_DAILY_TASK_REWARD>& data) {
  Array<Ref<entity::EquipItem>> rewards;
  for (const Ref<PackChEquip::gift_equip>& equip : data->equips) {
    rewards.push_back(Make<entity::EquipItem>([&](auto& item) {
      item.equip_id = equip->equip_id;
      item.stack_num = equip->equip_num;
    }));
  }
  // An item without a row weighs nothing, as in the other reward lists; its look-up logs it.
  const auto weight = [](const Ref<entity::EquipItem>& item) {
    const auto row = item->baseinfo();
    return row ? row->rank_weight : 0;
  };
  // Heaviest first. The strict comparison leaves equal weights unordered between themselves, as a
  // sort needs.
  rewards.Sort([&](const Ref<entity::EquipItem>& a, const Ref<entity::EquipItem>& b) { return weight(a) > weight(b); });

  std::string title = Lang::GetString("task_tip11");
  // The title can still be taken from the claimed task, since the answer's new list is not applied
  // yet.
  const int claimed = IndexOf(data->id);
  if (claimed >= 0) {
    const Ref<entity::TaskBase> row = tasklist[claimed]->baseinfo();
    if (row && row->sort_id == TaskDefs::PARENT_SORT_ID_HERO) {
      title = Format(Lang::GetString("task_tip14"), row->title,
                     LangUtils::GetAreanLevelName(data->arena_level.value_or(0)));
    }
  }
  // The list on screen keeps the claimed task until the reward window is dismissed, by its button or the back key.
  const Action<> taken{this, [this, data] {
    // Looked up again at dismissal, as another list may have come in while the window stood open.
    // If the claimed task is no longer in it, that list is the newer one and stays.
    const int index = IndexOf(data->id);
    if (index < 0) return;
    updateTask(data->task_info);
    if (!tasklist.HasIndex(index)) {
      OnDataUpdate.Invoke();  // The new list has no task at that position: a redraw, no refresh of a row.
    } else if (tasklist[index]->next_refresh_time < TimeUtils::GetServerTimeSec()) {
      OnSpeedResp.Invoke(index);
    } else {
      OnDataUpdate.Invoke();
    }
  }};
  CommonRewardPanel::ShowPanel({.title = title,
                                .buttonstr = Lang::GetString("task_tip12"),
                                .equiplist = SharedArray<Ref<entity::EquipItem>>(std::move(rewards)),
                                .get_status = CommonRewardPanel::kClaimable,
                                .callback_ok = taken,
                                .Callback_Close = taken,
                                .showclose = false});
}

void DailyTaskModel::RecvSpeedUpRes(const Ref<M2C_DAILY_TASK_CD_QUICK>& data) {
  // Taken before updateTask, because the new list may hold another task, with another id, at this
  // position.
  const int index = IndexOf(data->id);
  updateTask(data->task_info);
  DailyTaskCdPanel::close();
  // Sent even when the index is -1; the strip answers that with a redraw, so the new list still
  // gets drawn.
  OnSpeedResp.Invoke(index);
}

}  // namespace dravik
