// The period activities' list, the player's scores in them and the stages played in each; a login records its day,
// which the activities' sign-in reads.

#include "data/defs/activity_defs.h"
#include "data/entity/activities/activity.h"
#include "features/campaign/tollgate_messages.h"
#include "net/records/active.h"
#include "sandbox/server/activities.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/sample_tables.h"
#include "util/convert/convert_utils.h"

namespace dravik::sandbox {

using namespace PackActive;
using PackTollgate::C2M_TOLLGATE_ACTIVE_INFO;

namespace {

/// The stages of the activity's stage function, in the row's order; none without the function.
Array<int32_t> StagesOfActivity(int32_t active_id) {
  Array<int32_t> stages;
  const auto base = FindSampleRow<entity::ActiveEntraceBase>("ActiveEntraceBase",
                                                             [&](const auto& row) { return row->id == active_id; });
  if (!base) return stages;
  const auto function = FindSampleRow<entity::ActiveEntraceFunction>("ActiveEntraceFunction", [&](const auto& row) {
    return row->active_suit_id == base->active_suit_id && row->sort_id == ActiveDefs::ACTiVE_SORT_ID_FOR_TOLLGATE;
  });
  if (!function || !function->active_params) return stages;
  for (const Value& entry : *function->active_params) stages.push_back(ConvertUtils::ToInt(entry[0].ToString()));
  return stages;
}

/// Today among the login days, once.
void RecordLoginDay(Session& session) {
  Repeated<int32_t>& days = SubjectOf<PeriodActivities>(session).login_days;
  const int32_t today = ActivityDayOf(ServerTimeSec());
  if (days->empty() || days->back() != today) days->push_back(today);
}

}  // namespace

void PushActivityStages(Session& session, int32_t active_id) {
  const PeriodActivities& activities = SubjectOf<PeriodActivities>(session);
  session.Send(Make<PackTollgate::M2C_TOLLGATE_ACTIVE_INFO>([&](auto& r) {
    r.active_id = active_id;
    r.active_tollgates.Ensure();
    for (const int32_t stage : StagesOfActivity(active_id)) {
      if (const auto* played = activities.stages->Find(stage)) r.active_tollgates->push_back(*played);
    }
  }));
}

void PushActivityScores(Session& session) {
  const PeriodActivities& activities = SubjectOf<PeriodActivities>(session);
  session.Send(Make<M2C_GET_ACTIVE_ENTRACE_CHANGE>([&](auto& r) {
    r.active_change.Ensure();
    for (const auto& [active_id, score] : *activities.scores) {
      r.active_change->push_back(Make<ActiveChange>([&](auto& c) {
        c.active_id = active_id;
        c.score = score;
      }));
    }
  }));
}

HANDLE(C2M_GET_ACTIVE_ENTRACE_INFO) {
  session.Send(Make<M2C_GET_ACTIVE_ENTRACE_INFO>([&](auto& r) { r.active_list = ActivityListOf(session); }));
}

HANDLE(C2M_GET_ACTIVE_ENTRACE_CHANGE) { PushActivityScores(session); }

// The activities' rewards of an ended activity are the score awards', claimed in their window: none waits here.
HANDLE(C2M_GET_ACTIVE_SEND_ACTIVE_AWARD) { session.Send<M2C_GET_ACTIVE_SEND_ACTIVE_AWARD>(); }

HANDLE(C2M_TOLLGATE_ACTIVE_INFO) { PushActivityStages(session, request->active_id); }

LOGIN_STEP(ActivityLogin) { RecordLoginDay(session); }

ON_NEW_DAY(ActivityLoginDay) { RecordLoginDay(session); }

}  // namespace dravik::sandbox
