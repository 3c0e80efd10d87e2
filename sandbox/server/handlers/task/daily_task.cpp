// The daily tasks: the list, the tasks counted as the player does what they ask, a claim that cools its slot for two
// hours and deals the slot's next task at the cool-down's end, and a skip of that wait for gold. The tasks are dealt
// again each day.

#include "data/defs/task_defs.h"
#include "data/entity/activities/task.h"
#include "features/task/task_messages.h"
#include "net/records/character.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/price.h"
#include "sandbox/server/game/tables/sample_tables.h"
#include "sandbox/server/tasks.h"

namespace dravik::sandbox {

using namespace PackDailyTask;

namespace {

constexpr int32_t kDone = 1;
constexpr int32_t kCooling = 2;
constexpr int32_t kSlotCoolSeconds = 2 * 60 * 60;
/// A skip costs one gold, and one more for each of these seconds still to wait.
constexpr int32_t kSkipSecondsPerGold = 2160;
/// The task that a slot deals after a claim; a task not named here is dealt again.
const std::map<int32_t, int32_t> kNextTask = {{30102, 30103}};

DailyTasks& DailyTasksOf(Session& session) { return SubjectOf<DailyTasks>(session); }

Ref<M2C_DAILY_TASK_GET_INFO> ListOf(const DailyTasks& tasks) {
  return Make<M2C_DAILY_TASK_GET_INFO>([&](auto& r) {
    r.tasks = tasks.tasks.Copy();
    r.cd_times = 0;
    r.cd_timestmp = tasks.cd_timestmp;
    if (tasks.gang_cd > 0) r.gang_cd = tasks.gang_cd;
  });
}

Ref<dailyTaskInfo> FindTask(DailyTasks& tasks, int32_t id) {
  return tasks.tasks->Find([&](const auto& task) { return static_cast<int32_t>(task->id) == id; });
}

/// The rewards of the task's row, the arena's task's by the player's arena level.
Array<std::pair<int32_t, int64_t>> RewardsOf(int32_t task_id, int32_t arena_level) {
  const auto& rows = SampleRows<entity::DailyTaskReward>("DailyTaskReward");
  const auto of_task = rows.Where([&](const auto& row) { return row->task_id == task_id; });
  Ref<entity::DailyTaskReward> row = of_task.Find([&](const auto& r) { return r->arena_level == arena_level; });
  if (!row && !of_task.empty()) row = of_task[0];
  Array<std::pair<int32_t, int64_t>> rewards;
  if (!row) return rewards;
  for (const Value& entry : row->show_awards) rewards.push_back({entry[0].To<int32_t>(), entry[1].To<int64_t>()});
  return rewards;
}

/// A cooled slot's task starts; a slot that was skipped or dealt anew meanwhile is left as it is.
void EndCoolDown(Session& session, int32_t task_id) {
  const Ref<dailyTaskInfo> task = FindTask(DailyTasksOf(session), task_id);
  if (!task || task->status != kCooling || task->next_refresh_time.value_or(0) > ServerTimeSec()) return;
  task->status = 0;
  task->next_refresh_time = std::nullopt;
  session.Send(ListOf(DailyTasksOf(session)));
}

}  // namespace

void CountDailyTasks(Session& session, int32_t task_type, int32_t amount) {
  bool moved = false;
  for (const Ref<dailyTaskInfo>& task : DailyTasksOf(session).tasks) {
    if (task->status != 0) continue;
    const int32_t id = static_cast<int32_t>(task->id);
    const auto row = FindSampleRow<entity::TaskBase>("TaskBase", [&](const auto& r) { return r->id == id; });
    if (!row || row->task_type != task_type) continue;
    task->value = std::min(task->value + amount, int32_t{task->target});
    if (task->value >= task->target) task->status = kDone;
    moved = true;
  }
  if (moved) session.Send(ListOf(DailyTasksOf(session)));
}

HANDLE(C2M_DAILY_TASK_GET_INFO) { session.Send(ListOf(DailyTasksOf(session))); }

HANDLE(C2M_DAILY_TASK_REWARD) {
  DailyTasks& tasks = DailyTasksOf(session);
  const Ref<dailyTaskInfo> task = FindTask(tasks, request->id);
  if (!task || task->status != kDone)
    return Refuse(session, Format("the reward of daily task {0}, not done", request->id));
  Account& account = AccountOf(session);
  const int32_t arena_level = account.character->arena_level.value_or(0);
  const auto rewards = RewardsOf(request->id, arena_level);
  AccountChange change(session, account);
  change.AddItems(rewards);
  change.Send();

  const auto next = kNextTask.find(request->id);
  task->id = static_cast<uint32_t>(next != kNextTask.end() ? next->second : int32_t{request->id});
  task->value = 0;
  task->status = kCooling;
  task->next_refresh_time = ServerTimeSec() + kSlotCoolSeconds;
  for (const Ref<dailyTaskInfo>& each : tasks.tasks) {
    if (each->next_rare_son < each->next_rare_mom) each->next_rare_son = each->next_rare_son + 1;
  }
  const int32_t slot_task = static_cast<int32_t>(task->id);
  session.At(Format("daily_task_{0}", slot_task), int64_t{*task->next_refresh_time} * 1000,
             [slot_task](Session& s) { EndCoolDown(s, slot_task); });

  session.Send(Make<M2C_DAILY_TASK_REWARD>([&](auto& r) {
    r.id = request->id;
    r.task_info = ListOf(tasks);
    for (const auto& [equip_id, count] : rewards) {
      r.equips.Ensure().push_back(Make<PackChEquip::gift_equip>([&](auto& e) {
        e.equip_id = equip_id;
        e.equip_num = static_cast<int32_t>(count);
      }));
    }
    r.arena_level = arena_level;
  }));
  CountSeasonCards(session, TaskDefs::TASK_TYPE_CNT_DAILY_REWARD);
}

HANDLE(C2M_DAILY_TASK_CD_QUICK) {
  DailyTasks& tasks = DailyTasksOf(session);
  const Ref<dailyTaskInfo> task = FindTask(tasks, request->id);
  const int32_t now = ServerTimeSec();
  const int32_t left = task ? task->next_refresh_time.value_or(0) - now : 0;
  if (!task || task->status != kCooling || left < 1) {
    return Refuse(session, Format("the skip of daily task {0}, not cooling", request->id));
  }
  if (tasks.cd_timestmp > now) return Refuse(session, "a skip while skipping is locked");
  const int32_t gold = left / kSkipSecondsPerGold + 1;
  AccountChange change(session, AccountOf(session));
  if (!Pay(change, {.diamonds = gold})) return Refuse(session, Format("a skip of {0} gold, short of it", gold));
  change.Send();
  task->status = 0;
  task->next_refresh_time = std::nullopt;
  session.Send(Make<M2C_DAILY_TASK_CD_QUICK>([&](auto& r) {
    r.id = request->id;
    r.task_info = ListOf(tasks);
  }));
}

LOGIN_STEP(DailyTasks) { session.Send(ListOf(DailyTasksOf(session))); }

ON_NEW_DAY(DailyTasks) {
  DailyTasks::Seed(session, DailyTasksOf(session));
  session.Send(ListOf(DailyTasksOf(session)));
}

}  // namespace dravik::sandbox
