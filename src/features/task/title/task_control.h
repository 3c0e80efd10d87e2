#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"
#include "ui/common/effects/icon_fly_interface.h"

namespace dravik {

class MyPanel2;
class Task;
namespace entity {
struct TaskBase;
}
namespace PackTask {
struct M2C_PEERAGE_FETCH_TASK_REWARD;
struct M2C_PEERAGE_INFO;
struct M2C_PEERAGE_TASK_UPDATE;
struct M2C_PEERAGE_UPGRADE;
}  // namespace PackTask

/// A task of the current title.
struct ChTask : Object {
  Ref<entity::TaskBase> base_info;
  int32_t status = 0;  ///< One of `TaskModel::TASK_*`.
  int32_t value = 0;
  int32_t target = 0;
};

/// The player's title and its tasks, the tasks that only the client sees done, and the claimed rewards' flight.
class TaskModel : public Model, public IIconFlyInterface {
 public:
  static constexpr int32_t TASK_NOT_DO_STATUS = 0;
  static constexpr int32_t TASK_DONE_STATUS = 1;
  static constexpr int32_t TASK_OVER_STATUS = 2;
  static constexpr int32_t TASK_CANT_DO = 3;

  void OnAppInit() override;
  void OnRestart() override { curtask_list.clear(); }

  /// Sorts the list by `order_by`, then the first task not rewarded; null when there is none.
  Ref<ChTask> GetCurTask();
  Ref<ChTask> GetChTask(int32_t taskid) const;
  void SendGetReward(int32_t taskid);
  /// Claims every done title task, after each change of the title or of a task: a claim whose answer never came is
  /// asked again.
  void GetAllTaskAward();
  /// Reports a visit of the function to each open task that waits for one.
  void ClientFinishTask(int32_t open_func_id);
  void FinishFilmTask(int32_t film_id);
  void SendFinishTask(int32_t tasktype, int32_t taskid);
  void SendUpgrade(int32_t nowtitle, int32_t nexttitle);
  bool HaveRedflag() const;
  bool CanUpPeer1() const;
  Ref<entity::TaskBase> GetTask(int32_t taskid) const;
  void updateRedflag() const;
  /// The answer to a flight's icons, which has nothing to do.
  void OnFlyToTarget(int index, int count, int amount) override {}

  Weak<class TaskControl> control;
  int32_t cur_peer = 0;  ///< 0 while the player has no title.
  /// In the server's order until `GetCurTask` sorts it; never replaced.
  Array<Ref<ChTask>> curtask_list;
  MyEvent<> OnTaskUpdate;

 private:
  void RecvInfo(const Ref<PackTask::M2C_PEERAGE_INFO>& data);
  void RecvUpdate(const Ref<PackTask::M2C_PEERAGE_TASK_UPDATE>& data);
  void OnRecvUpgrade(const Ref<PackTask::M2C_PEERAGE_UPGRADE>& data);
  void OnRecvReward(const Ref<PackTask::M2C_PEERAGE_FETCH_TASK_REWARD>& data);
  void PeerUpdate(const PackTask::M2C_PEERAGE_INFO& data);
  /// Flies the amounts into the bars in the town; they are credited as it ends, however it ends.
  Routine FlyCoin(Ref<PackTask::M2C_PEERAGE_FETCH_TASK_REWARD> data);

  int32_t _nowtitle = 0;
  int32_t _nexttitle = 0;
  Ref<Task> _task;  ///< The reward flight's; made at the first reward.
};

/// The task windows.
class TaskControl : public Control {
 public:
  /// The function jump opens the task window.
  void OnAppInit() override;
  /// The window is made once and kept in `task_panel`; false hides it at once.
  void ShowTaskPanel(bool show);
  bool IsTaskPanelVisabel() const;
  void ShowInfoPanel();
  void ShowUpgradePanel(int32_t oldtitle, int32_t nowtitle, std::function<void()> callback);
  /// A stage's task: status 2 for an open stage, 3 for a closed one. Replaces a tip that is shown.
  void ShowTaskTipPanel(int32_t tollgate, int32_t status);

  const Ref<TaskModel> model = NewModel<TaskModel>(this);
  /// Kept between showings, filled before it shows.
  Ref<MyPanel2> task_panel;
};

}  // namespace dravik
