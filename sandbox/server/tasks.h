#pragma once

#include "base/records/record_tables.h"
#include "sandbox/server/game/session.h"

namespace dravik::PackDailyTask {
struct dailyTaskInfo;
}
namespace dravik::PackLantu {
struct M2C_LANTU_INFO;
}
namespace dravik::PackNormalAchieve {
struct AchieveDetail;
}
namespace dravik::PackTask {
struct Task;
}

/// What the server keeps of a player's tasks, sign-ins and season, each seeded from the sample tables.
namespace dravik::sandbox {

/// The title and its tasks; a player starts without a title.
struct Titles : IPBData {
  RECORD(Titles);
  FIELD(1, Required<int32_t>, peerage_id);
  FIELD(2, Repeated<PackTask::Task>, tasks);

  static void Seed(Session& session, Titles& titles);
};

/// One entry a chain, at its current stage.
struct Achievements : IPBData {
  RECORD(Achievements);
  FIELD(1, Repeated<PackNormalAchieve::AchieveDetail>, datas);

  static void Seed(Session& session, Achievements& achievements);
};

/// The daily tasks dealt, with their slots' cool-downs, as the list reply carries them.
struct DailyTasks : IPBData {
  RECORD(DailyTasks);
  FIELD(1, Repeated<PackDailyTask::dailyTaskInfo>, tasks);
  FIELD(2, Required<int32_t>, cd_timestmp);  ///< Skipping is locked before it.
  FIELD(3, Required<int32_t>, gang_cd);      ///< The guild task is locked before it.

  /// Deals the sample's tasks afresh, as each new day does.
  static void Seed(Session& session, DailyTasks& tasks);
};

/// The main screen's sign-in activity, 101.
struct SignIns : IPBData {
  RECORD(SignIns);
  FIELD(1, Required<int32_t>, signed_days_num);
  FIELD(2, Required<int32_t>, last_signed_day_time);  ///< Server seconds; 0 before the first claim.

  static void Seed(Session& session, SignIns& signs);
};

/// The monthly calendar's days of the current month.
struct CalendarDays : IPBData {
  RECORD(CalendarDays);
  FIELD(1, Required<int32_t>, month);  ///< 1 to 12.
  FIELD(2, Repeated<int32_t>, signed_day);
  FIELD(3, Repeated<int32_t>, login_day);

  static void Seed(Session& session, CalendarDays& days);
};

/// The season as the client is sent it.
struct Season : IPBData {
  RECORD(Season);
  FIELD(1, Required<Ref<PackLantu::M2C_LANTU_INFO>>, lantu);

  static void Seed(Session& session, Season& season);
};

/// The gold of a hundred season stars, the function price "lantu_star".
inline constexpr int32_t kLantuStarPrice = 150;

/// The pass, product 102, is bought: the bought track opens and the whole season goes out again.
void SettleSeasonPass(Session& session);
/// Moves each running season card of that `task_type` on by `amount`; one that reaches its target is done, and the
/// cards that moved go out as the server pushes a change.
void CountSeasonCards(Session& session, int32_t task_type, int32_t amount = 1);

/// What the player has just done, as the title tasks' `task_type`, `param1` and `param2` describe it: a stage cleared
/// (its id), a building standing (its kind and level), or `amount` summons, trainings at or courses of a kind.
struct TitleTaskAct {
  int32_t task_type = 0;
  int32_t param1 = 0;
  int32_t param2 = 0;
  int32_t amount = 1;
};
/// Moves each open title task that counts the act; one that reaches its target is done, which the client then claims,
/// unless it is a stage's task, which its stage's chest claims.
void CountTitleTasks(Session& session, const TitleTaskAct& act);
/// Moves each running daily task of that `task_type` on by `amount`; one that reaches its target is done, and the list
/// goes out again, as the server pushes it.
void CountDailyTasks(Session& session, int32_t task_type, int32_t amount = 1);
/// A chest's stage task is done, or the chest has none.
bool IsStageTaskDone(Session& session, int32_t task_id);
/// The chest has been opened: its stage task is claimed with it.
void ClaimStageTask(Session& session, int32_t task_id);

}  // namespace dravik::sandbox

// clang-format off
#define DRAVIK_SANDBOX_TASKS_RECORDS(R) \
  R(dravik::sandbox::Titles)            \
  R(dravik::sandbox::Achievements)      \
  R(dravik::sandbox::DailyTasks)        \
  R(dravik::sandbox::SignIns)           \
  R(dravik::sandbox::CalendarDays)      \
  R(dravik::sandbox::Season)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_SANDBOX_TASKS_RECORDS);
