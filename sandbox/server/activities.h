#pragma once

// What the sandbox keeps of a player's period activities beside the `Account`: the score of each and the days the
// player logged in, and the calendar of the three sample activities, which counts from the store's creation. The
// handlers of the activities in handlers/activity/ read it, and the campaign hands them the end of their stages.

#include "base/records/record_tables.h"
#include "features/campaign/tollgate_messages.h"
#include "sandbox/server/game/session.h"

namespace dravik::entity {
struct TollgateBase;
}
namespace dravik::PackActive {
struct ActiveList;
}

namespace dravik::sandbox {

/// The festival and the harvest run from a minute after the player's creation; the third is only announced.
inline constexpr int32_t kFestivalActivity = 7;
inline constexpr int32_t kPreviewActivity = 8;
inline constexpr int32_t kHarvestActivity = 9;

/// The signed days yyyyMMdd of one activity's calendar.
struct SignedDays : IPBData {
  RECORD(SignedDays);
  FIELD(1, Repeated<int32_t>, days);
};

/// A player's standing in the period activities.
struct PeriodActivities : IPBData {
  RECORD(PeriodActivities);
  FIELD(1, IntHash<int32_t>, scores);       ///< By activity; one without an entry has 0.
  FIELD(2, Repeated<int32_t>, login_days);  ///< Each day yyyyMMdd on which the player logged in, in order.
  FIELD(3, IntHash<PackTollgate::ActiveTollgate>, stages);  ///< The played stages of the activities, by stage.
  FIELD(4, IntHash<SignedDays>, signed_days);               ///< By activity.
  FIELD(5, Repeated<int32_t>, claimed_awards);              ///< Each `ScoreAward` row × 10 + the award's type.

  /// The festival's score half way to its third award.
  static void Seed(Session& session, PeriodActivities& activities);
};

/// The sample activities with their times for this player, in the order the list sends them.
Array<Ref<PackActive::ActiveList>> ActivityListOf(Session& session);
/// The player's entry of the activity, or null.
Ref<PackActive::ActiveList> FindActivityOf(Session& session, int32_t active_id);
/// The player's stage records of the activity (4419) and the scores of every activity (6305).
void PushActivityStages(Session& session, int32_t active_id);
void PushActivityScores(Session& session);
/// The score awards' state of the activity (6406), pushed when its score changes.
void PushScoreAwards(Session& session, int32_t active_id);
/// The day yyyyMMdd of a server second.
int32_t ActivityDayOf(int32_t server_second);
/// The start of the activity's function of that sort (its row's minutes after the activity's start); null without
/// the activity or the function.
Optional<int32_t> ActivityFunctionStart(Session& session, int32_t active_id, int32_t sort_id);

/// Hands a stage of the activities (`parent_sort_id` 2, 5, 6 or 7) its result before the campaign ends the battle and
/// sends it: the feature keeps what the result changes, pushes what the client needs first, and fills its part of the
/// result. False for a stage of another parent.
bool FinishActivityStage(Session& session, const entity::TollgateBase& stage, bool win,
                         PackTollgate::M2C_TOLLGATE_FINISH& finish);
// The four parts of it, each in its feature's handler file.
void FinishEventStage(Session& session, const entity::TollgateBase& stage, bool win,
                      PackTollgate::M2C_TOLLGATE_FINISH& finish);
void FinishFestivalStage(Session& session, const entity::TollgateBase& stage, bool win,
                         PackTollgate::M2C_TOLLGATE_FINISH& finish);
void FinishLadderStage(Session& session, const entity::TollgateBase& stage, bool win,
                       PackTollgate::M2C_TOLLGATE_FINISH& finish);
void FinishAdventureStage(Session& session, const entity::TollgateBase& stage, bool win,
                          PackTollgate::M2C_TOLLGATE_FINISH& finish);

/// The shop's sale of an event slot's challenges (market entries 30 to 32): adds them and pushes the events.
void AddEventChallenges(Session& session, int32_t shop_id, int32_t num);
/// The market entry of the events' challenges, and whether its slot holds an event now.
bool IsEventChallengeEntry(int32_t shop_id);
bool HasEventSlot(Session& session, int32_t shop_id);
/// The chest of an event's award stage: its reward, the stage passed and the events pushed, then the chest's reply.
/// False for a stage of another parent.
bool ClaimEventAward(Session& session, const entity::TollgateBase& stage);

}  // namespace dravik::sandbox

#define DRAVIK_SANDBOX_ACTIVITIES_RECORDS(R) R(dravik::sandbox::SignedDays) R(dravik::sandbox::PeriodActivities)
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_SANDBOX_ACTIVITIES_RECORDS);
