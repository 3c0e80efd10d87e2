#pragma once

#include "base/records/record_tables.h"
#include "net/codec/message.h"
#include "net/opcodes/task/task.h"
#include "net/records/gift_equip.h"

/// The title tasks on the wire. Their `Task` is not the routines' `Task`: no `using namespace PackTask` where
/// routines live.
namespace dravik::PackTask {

/// One task of the current title, or a stage task.
struct Task : IPBData {
  RECORD(Task);
  FIELD(1, Required<int32_t>, id);  ///< A `TaskBase` row.
  FIELD(2, Required<int32_t>, value);
  FIELD(3, Required<int32_t>, target);
  FIELD(4, Required<int32_t>, status);  ///< `TaskModel::TASK_*`.
};

/// The title and its tasks; pushed at login and after an upgrade.
struct M2C_PEERAGE_INFO : IPBData {
  MESSAGE(M2C_PEERAGE_INFO);
  FIELD(1, Required<int32_t>, peerage_id);  ///< 0 while the player has no title.
  FIELD(2, Repeated<Task>, tasks);
  FIELD(3, Ref<Task>, tollgate_task);  ///< Not read.
};

struct M2C_PEERAGE_TASK_UPDATE : IPBData {
  MESSAGE(M2C_PEERAGE_TASK_UPDATE);
  FIELD(1, Required<Ref<Task>>, task);
};

struct C2M_PEERAGE_UPGRADE : IPBData {
  MESSAGE(C2M_PEERAGE_UPGRADE);
};

struct M2C_PEERAGE_UPGRADE : IPBData {
  MESSAGE(M2C_PEERAGE_UPGRADE);
  FIELD(1, Required<Ref<M2C_PEERAGE_INFO>>, update_dt);  ///< The new title, applied once its effect has played.
};

struct C2M_PEERAGE_FETCH_TASK_REWARD : IPBData {
  MESSAGE(C2M_PEERAGE_FETCH_TASK_REWARD);
  FIELD(1, Required<int32_t>, task_id);
};

/// The amounts gained, which the role's own update does not repeat.
struct M2C_PEERAGE_FETCH_TASK_REWARD : IPBData {
  MESSAGE(M2C_PEERAGE_FETCH_TASK_REWARD);
  FIELD(1, Required<int32_t>, task_id);
  FIELD(2, Optional<int32_t>, silver);
  FIELD(3, Optional<int32_t>, exp);
  FIELD(4, Optional<int32_t>, iron);
};

/// A task that only the client sees done: a function visited (217) or a film watched (111).
struct C2M_TASK_CLIENT_FINISH : IPBData {
  MESSAGE(C2M_TASK_CLIENT_FINISH);
  FIELD(1, Required<int32_t>, task_type);
  FIELD(2, Required<int32_t>, param1);
};

}  // namespace dravik::PackTask

/// The daily tasks on the wire.
namespace dravik::PackDailyTask {

struct dailyTaskInfo : IPBData {
  RECORD(dailyTaskInfo);
  FIELD(1, Required<uint32_t>, id);
  FIELD(2, Required<int32_t>, value);
  FIELD(3, Required<int32_t>, target);
  FIELD(4, Required<int32_t>, status);  ///< 0 running, 1 done, 2 cooling down.
  FIELD(5, Optional<int32_t>, next_refresh_time);
  FIELD(6, Required<int32_t>, next_rare_son);
  FIELD(7, Required<int32_t>, next_rare_mom);
  FIELD(8, Required<int32_t>, rare_id);
};

struct C2M_DAILY_TASK_GET_INFO : IPBData {
  MESSAGE(C2M_DAILY_TASK_GET_INFO);
};

/// The whole list; also inside the claim's and the skip's answers.
struct M2C_DAILY_TASK_GET_INFO : IPBData {
  MESSAGE(M2C_DAILY_TASK_GET_INFO);
  FIELD(1, Repeated<dailyTaskInfo>, tasks);
  FIELD(2, Required<int32_t>, cd_times);     ///< Not kept.
  FIELD(3, Required<int32_t>, cd_timestmp);  ///< Server seconds until which skipping is locked.
  FIELD(4, Optional<int32_t>, gang_cd);      ///< Server seconds until which the guild task is locked.
};

struct C2M_DAILY_TASK_REWARD : IPBData {
  MESSAGE(C2M_DAILY_TASK_REWARD);
  FIELD(1, Required<int32_t>, id);
};

struct M2C_DAILY_TASK_REWARD : IPBData {
  MESSAGE(M2C_DAILY_TASK_REWARD);
  FIELD(1, Required<int32_t>, id);
  FIELD(2, Ref<M2C_DAILY_TASK_GET_INFO>, task_info);
  FIELD(3, Repeated<PackChEquip::gift_equip>, equips);
  FIELD(4, Optional<int32_t>, arena_level);
};

struct C2M_DAILY_TASK_CD_QUICK : IPBData {
  MESSAGE(C2M_DAILY_TASK_CD_QUICK);
  FIELD(1, Required<int32_t>, id);
};

/// Field 2 is not used.
struct M2C_DAILY_TASK_CD_QUICK : IPBData {
  MESSAGE(M2C_DAILY_TASK_CD_QUICK);
  FIELD(1, Required<int32_t>, id);
  FIELD(3, Ref<M2C_DAILY_TASK_GET_INFO>, task_info);
};

}  // namespace dravik::PackDailyTask

/// A second form of the daily tasks that no opcode carries: nothing sends, registers or reads it.
namespace dravik::PackNewDailyTask {

struct newDailyTaskInfo : IPBData {
  RECORD(newDailyTaskInfo);
  FIELD(1, Required<uint32_t>, id);
  FIELD(2, Required<int32_t>, value);
  FIELD(3, Required<int32_t>, target);
  FIELD(4, Required<int32_t>, status);
  FIELD(5, Optional<int32_t>, next_refresh_time);
  FIELD(6, Optional<int32_t>, gang_cd);
  FIELD(7, Required<int32_t>, next_rare_task);
};

struct C2M_NEW_DAILY_TASK_GET_INFO : IPBData {
  RECORD(C2M_NEW_DAILY_TASK_GET_INFO);
};

struct C2M_NEW_DAILY_TASK_REWARD : IPBData {
  RECORD(C2M_NEW_DAILY_TASK_REWARD);
  FIELD(1, Required<int32_t>, id);
};

struct C2M_NEW_DAILY_TASK_CD_QUICK : IPBData {
  RECORD(C2M_NEW_DAILY_TASK_CD_QUICK);
  FIELD(1, Required<int32_t>, id);
};

struct M2C_NEW_DAILY_TASK_GET_INFO : IPBData {
  RECORD(M2C_NEW_DAILY_TASK_GET_INFO);
  FIELD(1, Repeated<newDailyTaskInfo>, tasks);
  FIELD(2, Required<int32_t>, cd_times);
  FIELD(3, Required<int32_t>, cd_timestmp);
};

struct M2C_NEW_DAILY_TASK_REWARD : IPBData {
  RECORD(M2C_NEW_DAILY_TASK_REWARD);
  FIELD(1, Required<int32_t>, id);
  FIELD(2, Ref<M2C_NEW_DAILY_TASK_GET_INFO>, task_info);
  FIELD(3, Repeated<PackChEquip::gift_equip>, equips);
};

struct M2C_NEW_DAILY_TASK_CD_QUICK : IPBData {
  RECORD(M2C_NEW_DAILY_TASK_CD_QUICK);
  FIELD(1, Required<int32_t>, id);
  FIELD(3, Ref<M2C_NEW_DAILY_TASK_GET_INFO>, task_info);
};

}  // namespace dravik::PackNewDailyTask

// The field tables of these records are built once, in task_messages.cpp.
// clang-format off
#define DRAVIK_TASK_MESSAGES_RECORDS(R)                       \
  R(dravik::PackTask::Task)                                   \
  R(dravik::PackTask::M2C_PEERAGE_INFO)                       \
  R(dravik::PackTask::M2C_PEERAGE_TASK_UPDATE)                \
  R(dravik::PackTask::C2M_PEERAGE_UPGRADE)                    \
  R(dravik::PackTask::M2C_PEERAGE_UPGRADE)                    \
  R(dravik::PackTask::C2M_PEERAGE_FETCH_TASK_REWARD)          \
  R(dravik::PackTask::M2C_PEERAGE_FETCH_TASK_REWARD)          \
  R(dravik::PackTask::C2M_TASK_CLIENT_FINISH)                 \
  R(dravik::PackDailyTask::dailyTaskInfo)                     \
  R(dravik::PackDailyTask::C2M_DAILY_TASK_GET_INFO)           \
  R(dravik::PackDailyTask::M2C_DAILY_TASK_GET_INFO)           \
  R(dravik::PackDailyTask::C2M_DAILY_TASK_REWARD)             \
  R(dravik::PackDailyTask::M2C_DAILY_TASK_REWARD)             \
  R(dravik::PackDailyTask::C2M_DAILY_TASK_CD_QUICK)           \
  R(dravik::PackDailyTask::M2C_DAILY_TASK_CD_QUICK)           \
  R(dravik::PackNewDailyTask::newDailyTaskInfo)               \
  R(dravik::PackNewDailyTask::C2M_NEW_DAILY_TASK_GET_INFO)    \
  R(dravik::PackNewDailyTask::C2M_NEW_DAILY_TASK_REWARD)      \
  R(dravik::PackNewDailyTask::C2M_NEW_DAILY_TASK_CD_QUICK)    \
  R(dravik::PackNewDailyTask::M2C_NEW_DAILY_TASK_GET_INFO)    \
  R(dravik::PackNewDailyTask::M2C_NEW_DAILY_TASK_REWARD)      \
  R(dravik::PackNewDailyTask::M2C_NEW_DAILY_TASK_CD_QUICK)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_TASK_MESSAGES_RECORDS);
