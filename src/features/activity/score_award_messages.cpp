/*
 * Combines the claim status from the server with an activity score into the state that a window
 * shows for a normal or plus award. The threshold comes from the award's table row, which is kept
 * after the first successful lookup.
 */
#include "features/activity/score_award_messages.h"

#include "data/db/tables/activity.h"
#include "data/entity/activities/activity.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_SCORE_AWARD_MESSAGES_RECORDS);

namespace dravik::PackScoreAward {

Ref<entity::ScoreAward> scoreAwardData::baseinfo() {
  if (!_baseinfo) _baseinfo = DB::ScoreAwardMap[id];
  return _baseinfo;
}

int scoreAwardData::get_normal_status(int score) {
  if (normal_award_status == AWARD_STATE_CLAIMED) return AWARD_STATE_CLAIMED;
  const Ref<entity::ScoreAward> row = baseinfo();
  return row && score >= row->award_score ? AWARD_STATE_READY : AWARD_STATE_SHORT;
}

// With a threshold of 100, a score of 100 is ready with the card and short without it.
int scoreAwardData::get_plus_status(int score, bool haveplus) {
  if (plus_award_status != AWARD_STATE_CLAIMED && haveplus) {
    const Ref<entity::ScoreAward> row = baseinfo();
    return row && score >= row->award_score ? AWARD_STATE_READY : AWARD_STATE_SHORT;
  }
  return plus_award_status == AWARD_STATE_CLAIMED ? AWARD_STATE_CLAIMED : AWARD_STATE_SHORT;
}

}  // namespace dravik::PackScoreAward
