// The titles: the title and its tasks at login, the tasks that the client reports done (a visit of a feature, a film
// watched), a done task's reward, and the raise to the next title, whose own tasks then begin.

#include "data/defs/equip_defs.h"
#include "data/defs/task_defs.h"
#include "data/entity/activities/task.h"
#include "features/task/task_messages.h"
#include "net/records/character.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/tables/sample_tables.h"
#include "sandbox/server/tasks.h"

namespace dravik::sandbox {

using PackTask::C2M_PEERAGE_FETCH_TASK_REWARD;
using PackTask::C2M_PEERAGE_UPGRADE;
using PackTask::C2M_TASK_CLIENT_FINISH;
using PackTask::M2C_PEERAGE_FETCH_TASK_REWARD;
using PackTask::M2C_PEERAGE_INFO;
using PackTask::M2C_PEERAGE_TASK_UPDATE;
using PackTask::M2C_PEERAGE_UPGRADE;

namespace {

constexpr int32_t kPeerageRunning = 0;
constexpr int32_t kPeerageDone = 1;
constexpr int32_t kPeerageClaimed = 2;
constexpr int32_t kSilver = 21011505;
constexpr int32_t kIron = 21011506;

Titles& TitlesOf(Session& session) { return SubjectOf<Titles>(session); }

Ref<entity::TaskBase> PeerageRowOf(int32_t id) {
  return FindSampleRow<entity::TaskBase>("TaskBase", [&](const auto& row) { return row->id == id; });
}

Ref<M2C_PEERAGE_INFO> InfoOf(const Titles& titles) {
  return Make<M2C_PEERAGE_INFO>([&](auto& r) {
    r.peerage_id = titles.peerage_id;
    r.tasks = titles.tasks.Copy();
  });
}

void SendUpdate(Session& session, const Ref<PackTask::Task>& task) {
  session.Send(Make<M2C_PEERAGE_TASK_UPDATE>([&](auto& r) { r.task = task; }));
}

/// Whether the client's report finishes the task: a visit names the feature, a film its own id.
bool Reports(const entity::TaskBase& row, const C2M_TASK_CLIENT_FINISH& report) {
  if (row.task_type != report.task_type) return false;
  if (row.task_type == TaskDefs::TASK_TYPE_CNT_CLIENT_TRIGGER) return row.open_func_id == report.param1;
  return row.task_type == TaskDefs::TASK_TYPE_FIN_PLOT && row.param1 == report.param1;
}

/// How far the act takes a task of that row, from `value`; the same value for an act that it does not count.
int32_t ValueAfter(const entity::TaskBase& row, const TitleTaskAct& act, int32_t value, int32_t target) {
  if (row.task_type != act.task_type) return value;
  switch (row.task_type) {
    case TaskDefs::TASK_TYPE_FIN_TOLLGATE_L: return row.param1 == act.param1 ? target : value;
    case TaskDefs::TASK_TYPE_FIN_BUILDING_LEVEL_L:
      return row.param1 == act.param1 && act.param2 >= row.param2 ? target : value;
    case TaskDefs::TASK_TYPE_CNT_ZHAOHUAN:
    case TaskDefs::TASK_TYPE_CNT_XUEYUAN_STUDY:
    case TaskDefs::TASK_TYPE_CNT_DAXUE_PRODUCE:
      return row.param1 == 0 || row.param1 == act.param1 ? std::min(target, value + act.amount) : value;
    default: return value;
  }
}

/// The title after the current one in the chain; null at the highest.
Ref<entity::PeerageBase> NextTitle(int32_t peerage_id) {
  const auto& titles = SampleRows<entity::PeerageBase>("PeerageBase");
  if (peerage_id == 0) return titles.empty() ? nullptr : titles[0];
  const int index = titles.FindIndex([&](const auto& row) { return row->id == peerage_id; });
  return index >= 0 && index + 1 < titles.size() ? titles[index + 1] : nullptr;
}

}  // namespace

// Before the story's own step for a film, in the order that story.cpp gives.
HANDLE_STEP(C2M_TASK_CLIENT_FINISH, Titles) {
  for (const Ref<PackTask::Task>& task : *TitlesOf(session).tasks) {
    const Ref<entity::TaskBase> row = PeerageRowOf(task->id);
    if (task->status != kPeerageRunning || !row || !Reports(*row, *request)) continue;
    task->value = task->target;
    task->status = kPeerageDone;
    SendUpdate(session, task);
  }
}

bool IsStageTaskDone(Session& session, int32_t task_id) {
  const auto task = TitlesOf(session).tasks->Find([&](const auto& entry) { return entry->id == task_id; });
  return task_id < 1 || !task || task->status != kPeerageRunning;
}

void ClaimStageTask(Session& session, int32_t task_id) {
  const auto task = TitlesOf(session).tasks->Find([&](const auto& entry) { return entry->id == task_id; });
  if (!task || task->status != kPeerageDone) return;
  task->status = kPeerageClaimed;
  SendUpdate(session, task);
}

void CountTitleTasks(Session& session, const TitleTaskAct& act) {
  for (const Ref<PackTask::Task>& task : *TitlesOf(session).tasks) {
    const Ref<entity::TaskBase> row = PeerageRowOf(task->id);
    if (task->status != kPeerageRunning || !row) continue;
    const int32_t value = ValueAfter(*row, act, task->value, task->target);
    if (value == task->value) continue;
    task->value = value;
    if (value >= task->target) task->status = kPeerageDone;
    SendUpdate(session, task);
  }
}

HANDLE(C2M_PEERAGE_FETCH_TASK_REWARD) {
  const Ref<PackTask::Task> task =
      TitlesOf(session).tasks->Find([&](const auto& entry) { return entry->id == request->task_id; });
  if (!task || task->status != kPeerageDone) {
    return Refuse(session, Format("the reward of title task {0}, not done", request->task_id));
  }
  const Ref<entity::TaskBase> row = PeerageRowOf(task->id);
  if (!row) return Refuse(session, Format("the reward of title task {0}, which no row describes", task->id));
  // The silver, iron and experience go onto the character without a 4169: the client credits the reply's amounts
  // itself as they fly, and would count them twice.
  Account& account = AccountOf(session);
  AccountChange change(session, account);
  Optional<int32_t> silver;
  Optional<int32_t> iron;
  Optional<int32_t> exp;
  for (const auto& [id, count64] : ItemCounts(row->rewards)) {
    const auto count = static_cast<int32_t>(count64);
    if (id == kSilver) {
      silver = silver.value_or(0) + count;
    } else if (id == kIron) {
      iron = iron.value_or(0) + count;
    } else if (id == EquipDefs::FUNCTION_EQUIP_ID_LZ_EXP) {
      exp = exp.value_or(0) + count;
    } else {
      change.AddItem(id, count);
    }
  }
  PackCharacter::Character& role = *account.character;
  if (silver) role.silver = role.silver.value_or(0) + *silver;
  if (iron) role.iron = role.iron.value_or(0) + *iron;
  if (exp) role.exp = role.exp.value_or(0) + *exp;
  change.Send();
  task->status = kPeerageClaimed;
  session.Send(Make<M2C_PEERAGE_FETCH_TASK_REWARD>([&](auto& r) {
    r.task_id = task->id;
    r.silver = silver;
    r.exp = exp;
    r.iron = iron;
  }));
  SendUpdate(session, task);
}

HANDLE(C2M_PEERAGE_UPGRADE) {
  Titles& titles = TitlesOf(session);
  if (titles.tasks->Any(
          [](const auto& task) { return task->status == kPeerageRunning || task->status == kPeerageDone; })) {
    return Refuse(session, Format("the raise of title {0}, whose tasks are not all finished", titles.peerage_id));
  }
  const Ref<entity::PeerageBase> next = NextTitle(titles.peerage_id);
  if (!next) return Refuse(session, Format("the raise of title {0}, the highest", titles.peerage_id));
  titles.peerage_id = next->id;
  titles.tasks = Repeated<PackTask::Task>::Make();
  for (const Ref<entity::TaskBase>& row : SampleRows<entity::TaskBase>("TaskBase")) {
    if (row->sort_id != TaskDefs::PARENT_SORT_ID_PEERAGE || row->peerage_id != next->id) continue;
    titles.tasks->push_back(Make<PackTask::Task>([&](auto& r) {
      r.id = row->id;
      r.value = 0;
      r.target = row->value;
      r.status = kPeerageRunning;
    }));
  }
  session.Send(Make<M2C_PEERAGE_UPGRADE>([&](auto& r) { r.update_dt = InfoOf(titles); }));
}

LOGIN_STEP(Titles) { session.Send(InfoOf(TitlesOf(session))); }

}  // namespace dravik::sandbox
