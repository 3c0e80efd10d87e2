#pragma once

#include "base/records/record_tables.h"
#include "net/codec/message.h"
#include "net/opcodes/activity/score_award.h"

namespace dravik::entity {
struct ScoreAward;
}

/// The score awards of a period activity: a normal and a plus award at each score threshold.
namespace dravik::PackScoreAward {

/// What a window shows of one award.
inline constexpr int AWARD_STATE_SHORT = 0;    ///< The score is below its threshold, or the plus card is missing.
inline constexpr int AWARD_STATE_READY = 1;    ///< It can be claimed.
inline constexpr int AWARD_STATE_CLAIMED = 2;  ///< Also the value of a claimed status on the wire.

inline constexpr int AWARD_TYPE_NORMAL = 1;
inline constexpr int AWARD_TYPE_PLUS = 2;

/// One award level of an activity.
struct scoreAwardData : IPBData {
  RECORD(scoreAwardData);
  FIELD(1, Required<int32_t>, id);  ///< The `ScoreAward` row.
  FIELD(2, Required<uint8_t>, award_level);
  FIELD(3, Required<uint8_t>, normal_award_status);  ///< 2 claimed, else not.
  FIELD(4, Required<uint8_t>, plus_award_status);    ///< 2 claimed, else not.

  /// The row of `id`, looked up once it has one; null (and logged) while the table lacks it.
  Ref<entity::ScoreAward> baseinfo();
  /// `AWARD_STATE_*` of the normal award at that activity score. Without its row an unclaimed award is short.
  int get_normal_status(int score);
  /// `AWARD_STATE_*` of the plus award: a claimed one stays claimed after the card lapses; without the card, short.
  int get_plus_status(int score, bool haveplus);

 private:
  Ref<entity::ScoreAward> _baseinfo;
};

/// The score-award state of one activity.
struct activtyInfo : IPBData {
  RECORD(activtyInfo);
  FIELD(1, Required<int32_t>, activity_id);
  FIELD(2, Required<int32_t>, activity_score);
  FIELD(3, Required<int32_t>, end_time);  ///< Server seconds.
  FIELD(4, Repeated<scoreAwardData>, datas);
};

struct C2M_GET_SCORE_AWARD_INFO : IPBData {
  MESSAGE(C2M_GET_SCORE_AWARD_INFO);
  FIELD(1, Required<int32_t>, activity_id);
};

struct M2C_GET_SCORE_AWARD_INFO : IPBData {
  MESSAGE(M2C_GET_SCORE_AWARD_INFO);
  FIELD(1, Repeated<activtyInfo>, list);
};

struct C2M_SCORE_AWARD : IPBData {
  MESSAGE(C2M_SCORE_AWARD);
  FIELD(1, Required<int32_t>, activity_id);
  FIELD(2, Required<uint8_t>, award_level);
  FIELD(3, Required<uint8_t>, award_type);  ///< `AWARD_TYPE_*`
};

/// The activity's state after a claim.
struct M2C_SCORE_AWARD : IPBData {
  MESSAGE(M2C_SCORE_AWARD);
  FIELD(1, Required<Ref<activtyInfo>>, info);
};

/// Pushed when a score or an award changes.
struct M2C_DATA_UPDATE : IPBData {
  MESSAGE(M2C_DATA_UPDATE);
  FIELD(1, Repeated<activtyInfo>, list);
};

}  // namespace dravik::PackScoreAward

// The field tables of these records are built once, in score_award_messages.cpp.
// clang-format off
#define DRAVIK_SCORE_AWARD_MESSAGES_RECORDS(R)           \
  R(dravik::PackScoreAward::scoreAwardData)              \
  R(dravik::PackScoreAward::activtyInfo)                 \
  R(dravik::PackScoreAward::C2M_GET_SCORE_AWARD_INFO)    \
  R(dravik::PackScoreAward::M2C_GET_SCORE_AWARD_INFO)    \
  R(dravik::PackScoreAward::C2M_SCORE_AWARD)             \
  R(dravik::PackScoreAward::M2C_SCORE_AWARD)             \
  R(dravik::PackScoreAward::M2C_DATA_UPDATE)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_SCORE_AWARD_MESSAGES_RECORDS);
