#pragma once

#include "base/records/record_tables.h"
#include "features/boss/world/world_boss_messages.h"
#include "net/codec/message.h"
#include "net/opcodes/activity/activity_tollgate.h"
#include "net/records/character.h"

/// The ladder of a period activity: its stages by difficulty (1 easy, 2 normal, 3 hard), the player's standing, the
/// boards and the two awards (`award_sort` 1 for clearing a difficulty, 2 for the final rank).
namespace dravik::PackActivityTollgate {

/// One player beside a stage, or on an adventure point's board, where the score is the clear time in seconds.
struct TollgatePerson : IPBData {
  RECORD(TollgatePerson);
  FIELD(1, Required<int32_t>, rank);
  FIELD(2, Required<std::string>, nick);
  FIELD(3, Required<Ref<PackCharacter::CharacterAppearBase>>, appear);
  FIELD(4, Ref<PackWorldBoss::Heros>, heros);
  FIELD(5, Required<int32_t>, score);
  FIELD(6, Required<std::string>, unique_key);  ///< Opens that player's line-up.
};

/// One stage of a difficulty's list.
struct TollgateItem : IPBData {
  RECORD(TollgateItem);
  FIELD(1, Required<int32_t>, id);                 ///< Its number in the list.
  FIELD(2, Required<int32_t>, chapter_unique_id);  ///< The `TollgateBase` row.
  FIELD(3, Required<uint8_t>, difficult);
  FIELD(4, Required<uint8_t>, status);  ///< `STATUS_*`
  FIELD(5, Repeated<TollgatePerson>, persons);
  FIELD(6, Optional<int32_t>, my_rank);
  FIELD(7, Optional<int32_t>, my_score);

  static constexpr int STATUS_LOCKED = 1;
  static constexpr int STATUS_OPEN = 2;
  static constexpr int STATUS_PASSED = 3;

  /// The window's own: the stage's players are unfolded. It never travels.
  bool clicked = false;
};

struct C2B_ACTIVITY_TOLLGATE_LIST : IPBData {
  MESSAGE(C2B_ACTIVITY_TOLLGATE_LIST);
  FIELD(1, Required<uint8_t>, difficult);
  FIELD(2, Required<int32_t>, activity_id);
};

/// The stages of one difficulty and the player's standing in it.
struct B2C_ACTIVITY_TOLLGATE_LIST : IPBData {
  MESSAGE(B2C_ACTIVITY_TOLLGATE_LIST);
  FIELD(1, Required<uint8_t>, difficult);
  FIELD(2, Required<int32_t>, my_value);    ///< The player's ranking score.
  FIELD(3, Required<int32_t>, my_rank_id);  ///< 0 or less: not ranked.
  FIELD(4, Required<int32_t>, total_player_num);
  FIELD(5, Repeated<TollgateItem>, items);
  FIELD(6, Required<int32_t>, activity_id);
  FIELD(7, Required<uint8_t>, get_chapter_award);  ///< Not 0: the clear award is claimed.
  FIELD(8, Required<uint8_t>, get_rank_award);     ///< Not 0: the rank award is claimed.
};

/// One entry of a board. A copy read back from the saved board holds only `rank_id` and `unique_key`.
struct RankPerson : IPBData {
  RECORD(RankPerson);
  FIELD(1, Required<int32_t>, rank_id);
  FIELD(2, Required<std::string>, nick);
  FIELD(3, Ref<PackWorldBoss::Heros>, heros);
  FIELD(4, Required<int32_t>, value);
  FIELD(5, Required<std::string>, unique_key);
  FIELD(6, Optional<int32_t>, gang_id);
  FIELD(7, Optional<std::string>, gang_name);
};

/// The board of one difficulty.
struct ScoreRank : IPBData {
  RECORD(ScoreRank);
  FIELD(1, Required<uint8_t>, difficult);
  FIELD(2, Repeated<RankPerson>, persons);
};

struct C2B_ACTIVITY_TOLLGATE_GET_RANK : IPBData {
  MESSAGE(C2B_ACTIVITY_TOLLGATE_GET_RANK);
  FIELD(1, Required<int32_t>, activity_id);
};

/// The boards of every difficulty of one activity.
struct B2C_ACTIVITY_TOLLGATE_GET_RANK : IPBData {
  MESSAGE(B2C_ACTIVITY_TOLLGATE_GET_RANK);
  FIELD(1, Required<int32_t>, activity_id);
  FIELD(2, Repeated<ScoreRank>, ranks);
};

inline constexpr int AWARD_SORT_PASS = 1;
inline constexpr int AWARD_SORT_RANK = 2;

struct C2B_ACTIVITY_TOLLGATE_GET_AWARD : IPBData {
  MESSAGE(C2B_ACTIVITY_TOLLGATE_GET_AWARD);
  FIELD(1, Required<uint8_t>, difficult);
  FIELD(2, Required<int32_t>, activity_id);
  FIELD(3, Required<uint8_t>, award_sort);  ///< `AWARD_SORT_*`
};

struct B2C_ACTIVITY_TOLLGATE_GET_AWARD : IPBData {
  MESSAGE(B2C_ACTIVITY_TOLLGATE_GET_AWARD);
  FIELD(1, Required<uint8_t>, difficult);
  FIELD(2, Required<int32_t>, activity_id);
  FIELD(3, Required<uint8_t>, award_sort);
};

/// An award the player has been given. Its items are the `pass_awards` of the `ActivityTollgate` row `conf_id` for
/// the clear award; for a rank award that row's `rank_awards` when `rank_award_type` is 2, else the `rank_awards` of
/// the `ActivityTollgateTopRank` row `conf_id`.
struct M2C_ACTIVITY_TOLLGATE_SHOW_AWARD : IPBData {
  MESSAGE(M2C_ACTIVITY_TOLLGATE_SHOW_AWARD);
  FIELD(1, Required<uint8_t>, difficult);
  FIELD(2, Required<int32_t>, activity_id);
  FIELD(3, Required<uint8_t>, award_sort);
  FIELD(4, Optional<uint8_t>, rank_award_type);
  FIELD(5, Optional<int32_t>, conf_id);

  static constexpr int RANK_AWARD_TYPE_BAND = 2;
};

}  // namespace dravik::PackActivityTollgate

// The field tables of these records are built once, in activity_tollgate_messages.cpp.
// clang-format off
#define DRAVIK_ACTIVITY_TOLLGATE_MESSAGES_RECORDS(R)                      \
  R(dravik::PackActivityTollgate::TollgatePerson)                         \
  R(dravik::PackActivityTollgate::TollgateItem)                           \
  R(dravik::PackActivityTollgate::C2B_ACTIVITY_TOLLGATE_LIST)             \
  R(dravik::PackActivityTollgate::B2C_ACTIVITY_TOLLGATE_LIST)             \
  R(dravik::PackActivityTollgate::RankPerson)                             \
  R(dravik::PackActivityTollgate::ScoreRank)                              \
  R(dravik::PackActivityTollgate::C2B_ACTIVITY_TOLLGATE_GET_RANK)         \
  R(dravik::PackActivityTollgate::B2C_ACTIVITY_TOLLGATE_GET_RANK)         \
  R(dravik::PackActivityTollgate::C2B_ACTIVITY_TOLLGATE_GET_AWARD)        \
  R(dravik::PackActivityTollgate::B2C_ACTIVITY_TOLLGATE_GET_AWARD)        \
  R(dravik::PackActivityTollgate::M2C_ACTIVITY_TOLLGATE_SHOW_AWARD)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_ACTIVITY_TOLLGATE_MESSAGES_RECORDS);
