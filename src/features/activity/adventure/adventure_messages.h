#pragma once

#include "base/records/record_tables.h"
#include "features/activity/activity_tollgate_messages.h"
#include "net/codec/message.h"
#include "net/opcodes/activity/point.h"
#include "net/records/character.h"
#include "net/records/reward.h"

/// The adventure map of a period activity. A map is the `parent_sort_id` of its `Adventure` rows, a point their
/// `point_id`; the server keeps each point's state, its opening and its first clearer, and a board per point.
namespace dravik::PackAdventure {

inline constexpr int POINT_STATUS_CLOSED = 0;
inline constexpr int POINT_STATUS_OPEN = 1;  ///< Its stage can be fought, its box taken.
inline constexpr int POINT_STATUS_DONE = 2;

struct pointData : IPBData {
  RECORD(pointData);
  FIELD(1, Required<int32_t>, point_id);
  FIELD(2, Required<uint8_t>, status);                                  ///< `POINT_STATUS_*`
  FIELD(3, Optional<int32_t>, open_time);                               ///< Server seconds; absent: no opening time.
  FIELD(4, Ref<PackCharacter::CharacterAppearBase>, first_rank_apper);  ///< The first to clear it.
};

struct C2B_GET_POINT_LIST : IPBData {
  MESSAGE(C2B_GET_POINT_LIST);
  FIELD(1, Required<int32_t>, parent_sort_id);
};

/// Every point of one map. It has no field 2.
struct B2C_GET_POINT_LIST : IPBData {
  MESSAGE(B2C_GET_POINT_LIST);
  FIELD(1, Required<int32_t>, parent_sort_id);
  FIELD(3, Repeated<pointData>, point_list);
};

struct C2B_GET_POINT_PASS_RANK : IPBData {
  MESSAGE(C2B_GET_POINT_PASS_RANK);
  FIELD(1, Required<int32_t>, parent_sort_id);
  FIELD(2, Required<int32_t>, point_id);
};

/// The board of one point; a person's score is the clear time in seconds.
struct B2C_GET_POINT_PASS_RANK : IPBData {
  MESSAGE(B2C_GET_POINT_PASS_RANK);
  FIELD(1, Required<int32_t>, parent_sort_id);
  FIELD(2, Required<int32_t>, point_id);
  FIELD(3, Repeated<PackActivityTollgate::TollgatePerson>, rank_list);
};

struct C2B_GET_POINT_BOX_AWARD : IPBData {
  MESSAGE(C2B_GET_POINT_BOX_AWARD);
  FIELD(1, Required<int32_t>, parent_sort_id);
  FIELD(2, Required<int32_t>, point_id);
};

struct B2C_GET_POINT_BOX_AWARD : IPBData {
  MESSAGE(B2C_GET_POINT_BOX_AWARD);
  FIELD(1, Required<int32_t>, parent_sort_id);
  FIELD(2, Required<int32_t>, point_id);
  FIELD(3, Required<uint8_t>, status);                      ///< The point's new state.
  FIELD(4, Repeated<PackReward::RewardEquipItem>, equips);  ///< The client reads none of it.
};

}  // namespace dravik::PackAdventure

// The field tables of these records are built once, in adventure_messages.cpp.
// clang-format off
#define DRAVIK_ADVENTURE_MESSAGES_RECORDS(R)          \
  R(dravik::PackAdventure::pointData)                 \
  R(dravik::PackAdventure::C2B_GET_POINT_LIST)        \
  R(dravik::PackAdventure::B2C_GET_POINT_LIST)        \
  R(dravik::PackAdventure::C2B_GET_POINT_PASS_RANK)   \
  R(dravik::PackAdventure::B2C_GET_POINT_PASS_RANK)   \
  R(dravik::PackAdventure::C2B_GET_POINT_BOX_AWARD)   \
  R(dravik::PackAdventure::B2C_GET_POINT_BOX_AWARD)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_ADVENTURE_MESSAGES_RECORDS);
