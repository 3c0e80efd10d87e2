// The period activities' score awards: at each threshold of an activity's score a normal award, and a second for a
// holder of the valid plus card, each claimed once.

#include "data/entity/activities/activity.h"
#include "features/activity/score_award_messages.h"
#include "net/records/active.h"
#include "sandbox/server/activities.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/accounts/store.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/tables/sample_tables.h"

namespace dravik::sandbox {

using namespace PackScoreAward;

namespace {

constexpr uint8_t kClaimed = AWARD_STATE_CLAIMED;
constexpr uint8_t kNotClaimed = 0;

// An activity without rows gives an empty list, which shows as no awards in the info and as a
// refusal in a claim.
Array<Ref<entity::ScoreAward>> AwardsOf(int32_t active_id) {
  return SampleRows<entity::ScoreAward>("ScoreAward").Where([&](const auto& row) {
    return row->activity_id == active_id;
  });
}

// Both kinds of claim share one list, keyed by the row's id times ten plus the type: row 12 with
// type 2 is kept as 122. The claim handler appends the same key, so the two formulas must change
// together, and a type must stay a single digit for keys not to collide.
bool IsClaimed(const PeriodActivities& activities, const entity::ScoreAward& row, int type) {
  return activities.claimed_awards->Contains(row.id * 10 + type);
}

}  // namespace

// Builds the whole state of one activity afresh from the session's scores and claims, changing
// neither; the push, the query and the claim's reply all send it.
Ref<activtyInfo> ScoreAwardInfoOf(Session& session, int32_t active_id) {
  const PeriodActivities& activities = SubjectOf<PeriodActivities>(session);
  const Ref<PackActive::ActiveList> activity = FindActivityOf(session, active_id);
  // Null until the activity has a score entry, which is shown as a score of 0.
  const int32_t* score = activities.scores->Find(active_id);
  return Make<activtyInfo>([&](auto& info) {
    info.activity_id = active_id;
    info.activity_score = score ? *score : 0;
    info.end_time = activity ? int32_t{activity->end_time} : 0;
    info.datas.Ensure();
    for (const Ref<entity::ScoreAward>& row : AwardsOf(active_id)) {
      info.datas->push_back(Make<scoreAwardData>([&](auto& level) {
        level.id = row->id;
        level.award_level = static_cast<uint8_t>(row->award_level);
        level.normal_award_status = IsClaimed(activities, *row, AWARD_TYPE_NORMAL) ? kClaimed : kNotClaimed;
        level.plus_award_status = IsClaimed(activities, *row, AWARD_TYPE_PLUS) ? kClaimed : kNotClaimed;
      }));
    }
  });
}

void PushScoreAwards(Session& session, int32_t active_id) {
  session.Send(Make<M2C_DATA_UPDATE>([&](auto& r) { r.list = Array{ScoreAwardInfoOf(session, active_id)}; }));
}

HANDLE(C2M_GET_SCORE_AWARD_INFO) {
  session.Send(Make<M2C_GET_SCORE_AWARD_INFO>(
      [&](auto& r) { r.list = Array{ScoreAwardInfoOf(session, request->activity_id)}; }));
}

HANDLE(C2M_SCORE_AWARD) {
  const int32_t id = request->activity_id;
  const int type = request->award_type;
  const Ref<entity::ScoreAward> row =
      AwardsOf(id).Find([&](const auto& each) { return each->award_level == request->award_level; });
  if (!row) return Refuse(session, Format("the award {0} of activity {1}, which it lacks", request->award_level, id));
  PeriodActivities& activities = SubjectOf<PeriodActivities>(session);
  const int32_t* score = activities.scores->Find(id);
  // Reaching the threshold exactly is enough: at an award score of 100, a score of 100 passes and
  // 99 is refused. A missing score entry is refused whatever the threshold.
  if (!score || *score < row->award_score) {
    return Refuse(session, Format("the award at {0} of activity {1}, not reached", row->award_score, id));
  }
  // Keeps other types out of the claim key, where type 12 on row 1 would give 22, the key of type
  // 2 on row 2.
  if (type != AWARD_TYPE_NORMAL && type != AWARD_TYPE_PLUS) {
    return Refuse(session, Format("an award of type {0}", type));
  }
  if (type == AWARD_TYPE_PLUS && !HoldsPlusCard(StoreOf(session))) {
    return Refuse(session, Format("the plus award at {0} without the plus card", row->award_score));
  }
  if (IsClaimed(activities, *row, type)) {
    return Refuse(session, Format("the award at {0} of activity {1}, claimed already", row->award_score, id));
  }
  // Every refusal comes before this point, so a refused claim neither adds items nor records a
  // key.
  AccountChange change(session, AccountOf(session));
  change.AddItems(type == AWARD_TYPE_PLUS ? row->month_card_plus_awards : row->normal_awards);
  // Recorded before the reply is built, since the reply reads this list to show the award as
  // claimed.
  activities.claimed_awards->push_back(row->id * 10 + type);
  change.Send();
  session.Send(Make<M2C_SCORE_AWARD>([&](auto& r) { r.info = ScoreAwardInfoOf(session, id); }));
}

}  // namespace dravik::sandbox
