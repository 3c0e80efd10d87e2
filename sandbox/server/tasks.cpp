// The seeds of the tasks' subjects: a player without a title whose first tasks wait for a visit and a film, four
// achievement chains at different points, the daily tasks of the sample dealt anew each day, a sign-in not begun, the
// calendar of the month with today as its one login, and a season five days old.

#include "sandbox/server/tasks.h"

#include "data/entity/activities/task.h"
#include "features/task/achieve/achieve_messages.h"
#include "features/task/season/lantu_messages.h"
#include "features/task/task_messages.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/tables/sample_tables.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_SANDBOX_TASKS_RECORDS);

namespace dravik::sandbox {
namespace {

Ref<PackTask::Task> TitleTask(int32_t id, int32_t value, int32_t target, int32_t status) {
  return Make<PackTask::Task>([&](auto& r) {
    r.id = id;
    r.value = value;
    r.target = target;
    r.status = status;
  });
}

Ref<PackNormalAchieve::AchieveDetail> Chain(int32_t id, int32_t value, int32_t target, int32_t status) {
  return Make<PackNormalAchieve::AchieveDetail>([&](auto& r) {
    r.id = id;
    r.value = value;
    r.target = target;
    r.status = status;
  });
}

Ref<PackDailyTask::dailyTaskInfo> Daily(int32_t id, int32_t value, int32_t status) {
  const Ref<entity::TaskBase> row =
      FindSampleRow<entity::TaskBase>("TaskBase", [&](const auto& task) { return task->id == id; });
  return Make<PackDailyTask::dailyTaskInfo>([&](auto& r) {
    r.id = static_cast<uint32_t>(id);
    r.value = value;
    r.target = row ? row->value : 1;
    r.status = status;
    r.next_rare_son = 2;
    r.next_rare_mom = 5;
    r.rare_id = 30900;
  });
}

Ref<PackLantu::LantuTask> Card(int32_t id, int32_t order, int32_t status, int32_t value, Optional<int32_t> end_time) {
  return Make<PackLantu::LantuTask>([&](auto& r) {
    r.id = id;
    r.order = order;
    r.status = status;
    r.value = value;
    r.target = value < 1 ? 1 : value;
    r.end_time = end_time;
  });
}

/// The season's length and the day after it in which it closes, as the server counts them.
constexpr int32_t kSeasonSeconds = 4320000;
constexpr int32_t kClosingSeconds = 86400;
constexpr int32_t kSeasonAgeDays = 5;

constexpr int32_t kFirstTutorialTask = 1;
constexpr int32_t kLastTutorialTask = 9;

}  // namespace

void Titles::Seed(Session& session, Titles& titles) {
  titles.peerage_id = 0;
  if (!IsNewcomer(session)) {
    titles.tasks = Array{TitleTask(20001, 0, 1, 0), TitleTask(20002, 0, 1, 3), TitleTask(20003, 1, 1, 2)};
    return;
  }
  // The tutorial's tasks that the table has, all open.
  titles.tasks = Repeated<PackTask::Task>::Make();
  for (int32_t id = kFirstTutorialTask; id <= kLastTutorialTask; ++id) {
    const auto row = FindSampleRow<entity::TaskBase>("TaskBase", [&](const auto& task) { return task->id == id; });
    if (row) titles.tasks->push_back(TitleTask(id, 0, row->value, 0));
  }
}

void Achievements::Seed(Session& /*session*/, Achievements& achievements) {
  achievements.datas =
      Array{Chain(2001, 5, 5, 1), Chain(7002, 12, 20, 0), Chain(10003, 20, 20, 2), Chain(15001, 0, 10, 0)};
}

void DailyTasks::Seed(Session& /*session*/, DailyTasks& tasks) {
  tasks.tasks = Array{Daily(30101, 1, 0), Daily(30102, 2, 1), Daily(30104, 0, 0), Daily(30105, 0, 0)};
  tasks.cd_timestmp = 0;
  tasks.gang_cd = 0;
}

void SignIns::Seed(Session& /*session*/, SignIns& signs) {
  signs.signed_days_num = 0;
  signs.last_signed_day_time = 0;
}

void CalendarDays::Seed(Session& /*session*/, CalendarDays& days) {
  const DateTime today = DateTime::UnixEpoch().AddDays(static_cast<double>(ServerDay()));
  days.month = today.Month();
  days.signed_day = Repeated<int32_t>::Make();
  days.login_day = Array<int32_t>{today.Day()};
}

void Season::Seed(Session& /*session*/, Season& season) {
  const int32_t start = static_cast<int32_t>(ServerDay()) * kDay - kSeasonAgeDays * kDay;
  const int32_t midnight = static_cast<int32_t>(ServerDay() + 1) * kDay;
  season.lantu = Make<PackLantu::M2C_LANTU_INFO>([&](auto& r) {
    r.tasks = Array{Card(6001, 11, 0, 0, midnight), Card(6002, 12, 0, 0, midnight), Card(6003, 13, 0, 0, midnight),
                    Card(6011, 1, 1, 1, {}),        Card(6012, 2, 0, 0, {}),        Card(6013, 3, 0, 0, {}),
                    Card(6014, 4, 0, 0, {}),        Card(6015, 5, 0, 0, {})};
    r.vision = Make<PackLantu::VisionInfo>([](auto& v) {
      v.star = 950;
      v.reward_level = 9;
      v.vision_reward_level = 0;
      v.is_vision_buy = 0;
      v.reward_suit_id = 1;
    });
    r.start_time = start;
    r.end_time = start + kSeasonSeconds;
    r.refresh_time = start + kSeasonSeconds + kClosingSeconds;
    r.vision_star = 10;
  });
}

}  // namespace dravik::sandbox
