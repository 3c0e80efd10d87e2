/*
 * Works out the activities' calendar anew from the store's creation time at each call, so only the
 * scores, days, stages and awards that Seed prepares belong to the player's record. Lookups by
 * activity and by function build on that list, and a function's start is an offset from its
 * activity's start. The end of a stage is passed on by the stage's parent sort to the feature that
 * handles it.
 */
#include "sandbox/server/activities.h"

#include "data/defs/mode_defs.h"
#include "data/entity/activities/activity.h"
#include "data/entity/day_number.h"
#include "data/entity/tollgate.h"
#include "features/campaign/tollgate_messages.h"
#include "net/records/active.h"
#include "sandbox/server/game/accounts/store.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/tables/sample_tables.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_SANDBOX_ACTIVITIES_RECORDS);

namespace dravik::sandbox {

namespace {

constexpr int32_t kFestivalSeedScore = 450;
/// A running activity starts this long after the player's creation, so that home's first entry shows the arrival
/// first and the activity's entrance at the next.
constexpr int32_t kStartDelay = 60;
constexpr int32_t kRunDays = 7;
// Counted from the start like the run, not from its end: left_time falls one day after end_time.
constexpr int32_t kClaimDays = 8;
constexpr int32_t kPreviewDays = 2;

Ref<PackActive::ActiveList> Entry(int32_t id, int32_t shown, int32_t start) {
  return Make<PackActive::ActiveList>([&](auto& r) {
    r.active_id = id;
    r.entrace_time = shown;
    r.entrace_time_second = start;
    r.start_time = start;
    r.end_time = start + kRunDays * kDay;
    r.left_time = start + kClaimDays * kDay;
  });
}

}  // namespace

void PeriodActivities::Seed(Session& /*session*/, PeriodActivities& activities) {
  // The other activities get no entry here and so count as 0.
  activities.scores = IntHash<int32_t>{{{kFestivalActivity, kFestivalSeedScore}}};
  activities.login_days.Ensure();
  activities.stages = IntHash<PackTollgate::ActiveTollgate>::Make();
  activities.signed_days = IntHash<SignedDays>::Make();
  activities.claimed_awards.Ensure();
}

Array<Ref<PackActive::ActiveList>> ActivityListOf(Session& session) {
  const int32_t created = StoreOf(session).created_at;
  const int32_t start = created + kStartDelay;
  // The entrance time lies a day before the creation, so it has already passed for a new player,
  // while the start is still ahead.
  return {Entry(kFestivalActivity, created - kDay, start),
          Entry(kPreviewActivity, created - kDay, created + kPreviewDays * kDay),
          Entry(kHarvestActivity, created - kDay, start)};
}

// The entry is built for this call, so a change made to it is not kept.
Ref<PackActive::ActiveList> FindActivityOf(Session& session, int32_t active_id) {
  return ActivityListOf(session).Find([&](const auto& entry) { return entry->active_id == active_id; });
}

Optional<int32_t> ActivityFunctionStart(Session& session, int32_t active_id, int32_t sort_id) {
  const Ref<PackActive::ActiveList> activity = FindActivityOf(session, active_id);
  const auto base = FindSampleRow<entity::ActiveEntraceBase>("ActiveEntraceBase",
                                                             [&](const auto& row) { return row->id == active_id; });
  // Must come before the next lookup, which reads the suit from base.
  if (!activity || !base) return std::nullopt;
  const auto function = FindSampleRow<entity::ActiveEntraceFunction>("ActiveEntraceFunction", [&](const auto& row) {
    return row->active_suit_id == base->active_suit_id && row->sort_id == sort_id;
  });
  if (!function) return std::nullopt;
  // Minutes become seconds here: a function at minute 90 of an activity that starts at second 1000
  // starts at 6400.
  return activity->start_time + function->start_time * 60;
}

int32_t ActivityDayOf(int32_t server_second) {
  return entity::ToDayNumber(DateTime::UnixEpoch().AddSeconds(server_second));
}

// True means that a feature took the stage, lost or won; on false, finish is left as it came.
bool FinishActivityStage(Session& session, const entity::TollgateBase& stage, bool win,
                         PackTollgate::M2C_TOLLGATE_FINISH& finish) {
  switch (stage.parent_sort_id) {
    case TollgateDefs::PARENT_SORT_ID_EVENT: FinishEventStage(session, stage, win, finish); return true;
    case TollgateDefs::PARENT_SORT_ID_ACTIVE: FinishFestivalStage(session, stage, win, finish); return true;
    case TollgateDefs::PARENT_SORT_ID_ACTIVITY_TOLLGATE: FinishLadderStage(session, stage, win, finish); return true;
    case TollgateDefs::PARENT_SORT_ID_ADVENTURE: FinishAdventureStage(session, stage, win, finish); return true;
    default: return false;
  }
}

}  // namespace dravik::sandbox
