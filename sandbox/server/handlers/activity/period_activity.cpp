// The period activities' list, the player's scores in them and the stages played in each; a login records its day,
// which the activities' sign-in reads.

#include "battle/protocol/fight_info.h"
#include "data/defs/activity_defs.h"
#include "data/entity/activities/activity.h"
#include "data/entity/tollgate.h"
#include "features/campaign/tollgate_messages.h"
#include "net/records/active.h"
#include "sandbox/server/activities.h"
#include "sandbox/server/campaign/campaign.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/accounts/players.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/tables/sample_tables.h"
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

namespace {

constexpr int32_t kWinPoints = 100;
constexpr int32_t kPerfectPoints = 50;
constexpr int32_t kAchievePoints = 50;

/// The activity whose stage function lists the stage, or 0.
int32_t ActivityOfStage(Session& session, int32_t stage_id) {
  for (const Ref<ActiveList>& entry : ActivityListOf(session)) {
    if (StagesOfActivity(entry->active_id).Contains(stage_id)) return entry->active_id;
  }
  return 0;
}

}  // namespace

/// A won stage scores once for its first win, once for a perfect clear, which the battle's seed decides, and once for
/// its achievement; its first win gives its first rewards. The records, the scores and the awards' state go before
/// the result, whose bar reads them.
void FinishFestivalStage(Session& session, const entity::TollgateBase& stage, bool win,
                         PackTollgate::M2C_TOLLGATE_FINISH& finish) {
  const int32_t active_id = ActivityOfStage(session, stage.id);
  if (!win || active_id == 0) return;
  PeriodActivities& activities = SubjectOf<PeriodActivities>(session);
  const Ref<PackTollgate::ActiveTollgate>* before = activities.stages->Find(stage.id);
  // The record is replaced, not changed, so that the result can send the one before the battle.
  const Ref<PackTollgate::ActiveTollgate> old = before ? *before : nullptr;
  const auto& set_up = SubjectOf<Campaign>(session).set_up;
  const bool perfect = set_up && *set_up->skill_random % 2 == 0;

  const int32_t win_points = old && old->point > 0 ? 0 : kWinPoints;
  const int32_t perfect_points = perfect && !(old && old->perfect.value_or(0) > 0) ? kPerfectPoints : 0;
  const int32_t achieve_points = stage.achieve_id > 0 && !(old && old->achieve.value_or(0) > 0) ? kAchievePoints : 0;
  activities.stages->Set(stage.id, Make<PackTollgate::ActiveTollgate>([&](auto& record) {
    record.id = stage.id;
    record.point = (old ? int32_t{old->point} : 0) + win_points + perfect_points + achieve_points;
    record.perfect = (old ? old->perfect.value_or(0) : 0) + (perfect_points > 0 ? 1 : 0);
    record.achieve = (old ? old->achieve.value_or(0) : 0) + (achieve_points > 0 ? 1 : 0);
  }));
  const int32_t* score = activities.scores->Find(active_id);
  activities.scores->Set(active_id, (score ? *score : 0) + win_points + perfect_points + achieve_points);

  if (!old) {
    AccountChange change(session, AccountOf(session));
    GiveStageItems(change, stage.first_reward_equips_list, finish);
    change.Send();
  }
  PushActivityStages(session, active_id);
  PushActivityScores(session);
  PushScoreAwards(session, active_id);
  finish.active_finish = Make<PackTollgate::TollgateActiveFinishInfo>([&](auto& info) {
    info.acitve_win_point = win_points;
    info.active_perfect_point = perfect_points;
    info.active_achieve_point = achieve_points;
    info.old_active_tollgate = old;
    info.active_id = active_id;
    info.new_rank = 1;
    info.total_player_num = static_cast<int32_t>(OtherPlayers().size()) + 1;
  });
}

LOGIN_STEP(ActivityLogin) { RecordLoginDay(session); }

ON_NEW_DAY(ActivityLoginDay) { RecordLoginDay(session); }

}  // namespace dravik::sandbox
