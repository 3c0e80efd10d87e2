#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

namespace entity {
struct TaskBase;
}
namespace PackDailyTask {
struct M2C_DAILY_TASK_CD_QUICK;
struct M2C_DAILY_TASK_GET_INFO;
struct M2C_DAILY_TASK_REWARD;
}  // namespace PackDailyTask

/// The client's copy of one daily task.
class DailyTaskInfo : public Object {
 public:
  /// The task's row, kept once found; each look-up of a missing one logs it.
  Ref<entity::TaskBase> baseinfo();
  /// The guild task's seconds of the guild cool-down left; 0 for every other task.
  int32_t gangcd();

  int32_t id = 0;
  int32_t value = 0;
  int32_t target = 0;
  int32_t status = 0;             ///< `DailyTaskModel::STATUS_*`.
  int32_t next_refresh_time = 0;  ///< Server seconds at which the slot's cool-down ends; 0 when none was sent.
  int32_t next_rare_son = 0;      ///< Tasks done toward the special task.
  int32_t next_rare_mom = 0;      ///< Tasks that it needs.
  int32_t rare_id = 0;            ///< The special task; 0 for none.

 private:
  Ref<entity::TaskBase> _baseinfo;
};

/// The daily tasks that the server has dealt, and their cool-downs.
class DailyTaskModel : public Model {
 public:
  static constexpr int32_t STATUS_RUNNING = 0;
  static constexpr int32_t STATUS_DONE = 1;
  static constexpr int32_t STATUS_COOLING = 2;

  void OnAppInit() override;
  void OnRestart() override { tasklist.clear(); }

  void SendGetInfo();
  void SendGetReward(int32_t id);
  void SendSpeedUp(int32_t id);
  /// The first task whose row has that sort (9 the arena's, 7 the guild's), or null.
  Ref<DailyTaskInfo> GetTaskInfo(int32_t sortid) const;

  Weak<class DailyTaskControl> control;
  /// In the order of the server's last list.
  Array<Ref<DailyTaskInfo>> tasklist;
  int32_t cd_timestmp = 0;  ///< Server seconds until which skipping a cool-down is locked; below 1 none.
  int32_t gang_cd = 0;      ///< Server seconds until which the guild task is locked; 0 or less none.
  MyEvent<> OnDataUpdate;
  /// The task at that position was replaced, by a skip or by a claim whose next task is there at once.
  MyEvent<int32_t> OnSpeedResp;

 private:
  void RecvInfo(const Ref<PackDailyTask::M2C_DAILY_TASK_GET_INFO>& data);
  void RecRewardOk(const Ref<PackDailyTask::M2C_DAILY_TASK_REWARD>& data);
  void RecvSpeedUpRes(const Ref<PackDailyTask::M2C_DAILY_TASK_CD_QUICK>& data);
  /// Takes over the list; an absent one empties it and keeps the cool-downs.
  void updateTask(const Ref<PackDailyTask::M2C_DAILY_TASK_GET_INFO>& datainfo);
  int IndexOf(int32_t id) const;
};

class DailyTaskControl : public Control {
 public:
  void OnAppInit() override {}

  const Ref<DailyTaskModel> model = NewModel<DailyTaskModel>(this);
};

}  // namespace dravik
