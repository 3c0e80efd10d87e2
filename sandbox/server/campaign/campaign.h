#pragma once

#include "base/records/record_tables.h"
#include "sandbox/server/game/session.h"

namespace dravik::PackFight {
struct C2M_FIGHT_FINISH;
struct M2C_FIGHT_INFO;
}  // namespace dravik::PackFight
namespace dravik::PackTollgate {
struct M2C_TOLLGATE_FINISH;
}  // namespace dravik::PackTollgate

namespace dravik::sandbox {

class AccountChange;

/// The diamonds that a revive costs a player without a revive item; the price list names it as the item's price.
inline constexpr int16_t kRevivePrice = 50;

/// A player's campaign: the progress, the stage battle under way, the milestones and the timed reward.
struct Campaign : IPBData {
  RECORD(Campaign);
  FIELD(1, Required<int32_t>, pass_tollgate_id);  ///< The furthest normal stage passed.
  FIELD(2, Repeated<int32_t>, passed_hard_tollgates);
  FIELD(3, Repeated<int32_t>, revive_tollgates);  ///< Won only after a revive.
  FIELD(4, Repeated<int32_t>, achieves);

  /// The stage battle under way; 0 between battles. A player who logs in again is sent back into it.
  FIELD(5, Required<int32_t>, tollgate_id);
  FIELD(6, Ref<PackFight::M2C_FIGHT_INFO>, set_up);
  FIELD(7, Required<int32_t>, zhenrong_id);
  FIELD(8, Required<bool>, revived);

  FIELD(9, Repeated<int32_t>, rewarded_ids);  ///< The milestones claimed.
  FIELD(10, Required<int32_t>, rewarded_id);  ///< The last timed reward claimed.
  FIELD(11, Required<int32_t>, cd_expire);    ///< Server seconds from which the next timed reward can be claimed.

  /// Nothing passed or claimed.
  static void Seed(Session& session, Campaign& campaign);
};

/// The progress push, which the town's entry sends; then the entry into a stage battle still under way.
void SendCampaignProgress(Session& session);

/// Hands the end of a stage's battle to the campaign: a win, or a loss once the revive is declined, sends the changes,
/// the progress and the result. False when no stage battle is under way.
bool FinishStage(Session& session, const PackFight::C2M_FIGHT_FINISH& finish);
/// A newcomer's first login enters the first stage's battle, which the progress then sends; nothing once a stage is
/// passed or a battle is under way.
void StartFirstStage(Session& session);
/// Leaving the scene ends a stage battle in it.
void EndStageBattle(Campaign& campaign);
/// Puts a won stage's [item, count] rewards into the bag, and lists them in its result, which the result window reads.
void GiveStageItems(AccountChange& change, const ValueList& entries, PackTollgate::M2C_TOLLGATE_FINISH& finish);

}  // namespace dravik::sandbox

#define DRAVIK_SANDBOX_CAMPAIGN_RECORDS(R) R(dravik::sandbox::Campaign)
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_SANDBOX_CAMPAIGN_RECORDS);
