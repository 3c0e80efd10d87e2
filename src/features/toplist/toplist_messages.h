#pragma once

#include "base/records/record_tables.h"
#include "net/codec/message.h"
#include "net/opcodes/modes/toplist.h"

/// The leaderboards, each named by its sort id, and their threshold rewards.
namespace dravik::PackToplist {

/// One player's entry on a board.
struct ToplistMember : IPBData {
  RECORD(ToplistMember);
  FIELD(1, Required<uint64_t>, gcid);
  FIELD(2, Required<uint8_t>, rank);
  FIELD(3, Required<std::string>, ch_nick);
  FIELD(4, Optional<int32_t>, gang_id);
  FIELD(5, Optional<std::string>, gang_title);
  FIELD(6, Optional<int32_t>, head_id);
  FIELD(7, Optional<int32_t>, head_frame_id);
  FIELD(8, Optional<int32_t>, head_frame_id_time);
  FIELD(9, Optional<uint8_t>, gender);
  FIELD(10, Optional<std::string>, desc);  ///< The entry's value, in the board's own form.
  FIELD(11, Required<std::string>, unique_key);
  FIELD(12, Optional<uint8_t>, last_rank);
  FIELD(13, Optional<int32_t>, head_drawing_pin_id);
  FIELD(14, Optional<int32_t>, head_drawing_pin_id_time);
};

/// One guild's entry on the guild board.
struct ToplistGang : IPBData {
  RECORD(ToplistGang);
  FIELD(1, Required<int32_t>, gang_id);
  FIELD(2, Required<int32_t>, gang_score);
  FIELD(3, Required<int32_t>, badge_id);
  FIELD(4, Required<std::string>, title);
  FIELD(5, Optional<std::string>, master_nick);
  FIELD(6, Optional<std::string>, master_unique_key);
  FIELD(7, Required<uint8_t>, rank);
  FIELD(8, Optional<uint8_t>, last_rank);
};

/// The leaders of every board; nothing asks for them.
struct C2B_TOPLIST_MAIN : IPBData {
  MESSAGE(C2B_TOPLIST_MAIN);
};

struct B2C_TOPLIST_MAIN : IPBData {
  MESSAGE(B2C_TOPLIST_MAIN);
  FIELD(1, Ref<ToplistMember>, tollgate);
  FIELD(2, Ref<ToplistMember>, arena);
  FIELD(3, Ref<ToplistMember>, motian);
  FIELD(4, Ref<ToplistMember>, color_huo);
  FIELD(5, Ref<ToplistMember>, color_shui);
  FIELD(6, Ref<ToplistMember>, color_mu);
  FIELD(7, Ref<ToplistMember>, color_guang);
  FIELD(8, Ref<ToplistMember>, color_an);
};

/// A page of a board.
struct C2B_TOPLIST_GET : IPBData {
  MESSAGE(C2B_TOPLIST_GET);
  FIELD(1, Required<int32_t>, sort_id);
  FIELD(2, Required<int32_t>, start_rank);  ///< 1 is the top.
  FIELD(3, Required<int32_t>, num);
  FIELD(4, Required<bool>, is_get_all);
};

struct B2C_TOPLIST_GET : IPBData {
  MESSAGE(B2C_TOPLIST_GET);
  FIELD(1, Required<int32_t>, sort_id);
  FIELD(2, Required<int32_t>, start_rank);
  FIELD(3, Required<int32_t>, num);
  FIELD(4, Repeated<ToplistMember>, toplist);
  FIELD(5, Required<int32_t>, my_rank);       ///< Below 1: not on the board.
  FIELD(6, Required<int32_t>, next_up_time);  ///< Server seconds from which the board may be asked again.
  FIELD(7, Required<int32_t>, total_num);
  FIELD(8, Optional<std::string>, my_desc);
  FIELD(9, Required<std::string>, unique_key);
  FIELD(10, Repeated<ToplistGang>, gang_list);  ///< The guild board's rows.
};

/// One threshold reward of a board, with the player named for it.
struct ToplistAward : IPBData {
  RECORD(ToplistAward);
  FIELD(1, Required<uint64_t>, gcid);
  FIELD(2, Required<std::string>, ch_nick);
  FIELD(3, Optional<int32_t>, head_id);  ///< Absent while nobody has reached it.
  FIELD(4, Optional<int32_t>, head_frame_id);
  FIELD(5, Optional<int32_t>, head_frame_id_time);
  FIELD(6, Optional<uint8_t>, gender);
  FIELD(7, Required<int32_t>, cond);    ///< A `RewardConf` row's `cond`.
  FIELD(8, Optional<int32_t>, status);  ///< 1 ready, 2 fetched; the client records a fetched one as -1.
  FIELD(9, Optional<int32_t>, head_drawing_pin_id);
  FIELD(10, Optional<int32_t>, head_drawing_pin_id_time);
};

struct C2M_TOPLIST_AWARD_LIST : IPBData {
  MESSAGE(C2M_TOPLIST_AWARD_LIST);
  FIELD(1, Required<int32_t>, sort_id);
};

struct M2C_TOPLIST_AWARD_LIST : IPBData {
  MESSAGE(M2C_TOPLIST_AWARD_LIST);
  FIELD(1, Required<int32_t>, sort_id);
  FIELD(2, Repeated<ToplistAward>, data);
};

struct C2M_TOPLIST_GET_AWARD : IPBData {
  MESSAGE(C2M_TOPLIST_GET_AWARD);
  FIELD(1, Required<int32_t>, sort_id);
  FIELD(2, Required<int32_t>, cond);       ///< 0 with every ready step.
  FIELD(3, Optional<uint8_t>, get_award);  ///< 0 the step of `cond`, 1 every ready step.
};

struct M2C_TOPLIST_GET_AWARD : IPBData {
  MESSAGE(M2C_TOPLIST_GET_AWARD);
  FIELD(1, Required<int32_t>, sort_id);
  FIELD(2, Required<int32_t>, cond);  ///< The step fetched.
};

}  // namespace dravik::PackToplist

// The field tables of these records are built once, in toplist_messages.cpp.
// clang-format off
#define DRAVIK_TOPLIST_MESSAGES_RECORDS(R)          \
  R(dravik::PackToplist::ToplistMember)             \
  R(dravik::PackToplist::ToplistGang)               \
  R(dravik::PackToplist::C2B_TOPLIST_MAIN)          \
  R(dravik::PackToplist::B2C_TOPLIST_MAIN)          \
  R(dravik::PackToplist::C2B_TOPLIST_GET)           \
  R(dravik::PackToplist::B2C_TOPLIST_GET)           \
  R(dravik::PackToplist::ToplistAward)              \
  R(dravik::PackToplist::C2M_TOPLIST_AWARD_LIST)    \
  R(dravik::PackToplist::M2C_TOPLIST_AWARD_LIST)    \
  R(dravik::PackToplist::C2M_TOPLIST_GET_AWARD)     \
  R(dravik::PackToplist::M2C_TOPLIST_GET_AWARD)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_TOPLIST_MESSAGES_RECORDS);
