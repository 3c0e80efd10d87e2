#pragma once

#include "base/records/record_tables.h"
#include "net/codec/message.h"
#include "net/opcodes/modes/score_rank.h"

namespace dravik::PackWorldBoss {
struct Heros;
}

/// The point rankings of the activities: the board by points and the asking player's own standing, with a grade and
/// the points that the next grade needs. The activity boss asks for one per difficulty, by the second pair.
namespace dravik::PackPointRank {

/// One entry of a board.
struct pointRankData : IPBData {
  RECORD(pointRankData);
  FIELD(1, Required<int32_t>, rank_id);  ///< 1 first.
  FIELD(2, Required<std::string>, ch_name);
  FIELD(3, Required<std::string>, unique_key);
  FIELD(4, Required<int32_t>, value);  ///< The points; the activity boss shows them as damage.
  FIELD(5, Ref<PackWorldBoss::Heros>, heros);
};

/// The asking player's own standing.
struct pointRatioRankData : IPBData {
  RECORD(pointRatioRankData);
  FIELD(1, Required<int32_t>, rank_id);
  FIELD(2, Required<int32_t>, value);
  FIELD(3, Required<int32_t>, total_player_num);
  FIELD(4, Required<int32_t>, rank_mark);   ///< The grade, 1 to 5; 0 for none.
  FIELD(5, Required<int32_t>, next_point);  ///< What the next grade needs; 0 for none.
  FIELD(6, Required<int32_t>, next_mark);
};

struct pointRankListInfo : IPBData {
  RECORD(pointRankListInfo);
  FIELD(1, Required<int32_t>, activity_id);
  FIELD(2, Required<int32_t>, rank_sort_id);
  FIELD(3, Repeated<pointRankData>, rank_list);
};

struct pointRatioRankInfo : IPBData {
  RECORD(pointRatioRankInfo);
  FIELD(1, Required<int32_t>, activity_id);
  FIELD(2, Required<int32_t>, rank_sort_id);
  FIELD(3, Required<Ref<pointRatioRankData>>, rank_data);
};

/// By activity alone; nothing sends it.
struct C2B_GET_SCORE_RANK_INFO : IPBData {
  MESSAGE(C2B_GET_SCORE_RANK_INFO);
  FIELD(1, Required<int32_t>, activity_id);
};

struct B2C_GET_SCORE_RANK_INFO : IPBData {
  MESSAGE(B2C_GET_SCORE_RANK_INFO);
  FIELD(1, Required<int32_t>, activity_id);
  FIELD(2, Ref<pointRankListInfo>, rank_list_info);
  FIELD(3, Ref<pointRatioRankInfo>, ratio_rank_info);
};

/// A board with the player's own standing.
struct rankListInfo : IPBData {
  RECORD(rankListInfo);
  FIELD(1, Ref<pointRankListInfo>, rank_list_info);
  FIELD(2, Ref<pointRatioRankInfo>, ratio_rank_info);
};

struct C2B_GET_SCORE_RANK_INFO_NEW : IPBData {
  MESSAGE(C2B_GET_SCORE_RANK_INFO_NEW);
  FIELD(1, Required<int32_t>, activity_id);
  FIELD(2, Required<int32_t>, difficult);  ///< 1 to 3 for the activity boss.
};

struct B2C_GET_SCORE_RANK_INFO_NEW : IPBData {
  MESSAGE(B2C_GET_SCORE_RANK_INFO_NEW);
  FIELD(1, Required<int32_t>, activity_id);
  FIELD(2, Required<int32_t>, difficult);
  FIELD(3, Ref<rankListInfo>, rank_list);
};

}  // namespace dravik::PackPointRank

// The field tables of these records are built once, in point_rank_messages.cpp.
// clang-format off
#define DRAVIK_POINT_RANK_MESSAGES_RECORDS(R)             \
  R(dravik::PackPointRank::pointRankData)                 \
  R(dravik::PackPointRank::pointRatioRankData)            \
  R(dravik::PackPointRank::pointRankListInfo)             \
  R(dravik::PackPointRank::pointRatioRankInfo)            \
  R(dravik::PackPointRank::C2B_GET_SCORE_RANK_INFO)       \
  R(dravik::PackPointRank::B2C_GET_SCORE_RANK_INFO)       \
  R(dravik::PackPointRank::rankListInfo)                  \
  R(dravik::PackPointRank::C2B_GET_SCORE_RANK_INFO_NEW)   \
  R(dravik::PackPointRank::B2C_GET_SCORE_RANK_INFO_NEW)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_POINT_RANK_MESSAGES_RECORDS);
