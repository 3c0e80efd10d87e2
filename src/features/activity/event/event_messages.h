#pragma once

#include "base/records/record_tables.h"
#include "net/codec/message.h"
#include "net/opcodes/activity/event.h"

/// The event stages: the set of events that the server offers until it expires, each a short chain of stages with
/// its challenges, the rolls that change the set, and the star groups that rise.
namespace dravik::PackEvent {

/// One offered event.
struct EventDetail : IPBData {
  RECORD(EventDetail);
  FIELD(1, Required<int32_t>, id);               ///< The `EventBase` row.
  FIELD(2, Required<int32_t>, tollgate_id_max);  ///< The furthest stage reached; 0 none yet.
  FIELD(3, Required<int32_t>, need_vit);         ///< The client reads none of it.
  FIELD(4, Optional<int32_t>, color_sort_id);    ///< Absent or 0: the row's.
  FIELD(5, Repeated<int32_t>, tollgate_id_passed);
  FIELD(6, Required<int32_t>, challenge_time);  ///< Challenges left.
};

struct ChEventStarGroup : IPBData {
  RECORD(ChEventStarGroup);
  FIELD(1, Required<int32_t>, star_group_id);
  FIELD(2, Required<int32_t>, star);
  FIELD(3, Required<int32_t>, up_star_rate);  ///< In percent, for the rise to the next star.
};

struct C2M_EVENT_LIST : IPBData {
  MESSAGE(C2M_EVENT_LIST);
};

/// The whole state of the events; three in normal play.
struct M2C_EVENT_LIST : IPBData {
  MESSAGE(M2C_EVENT_LIST);
  FIELD(1, Required<int32_t>, expire);  ///< The set's end in server seconds; 0 no set.
  FIELD(2, Repeated<EventDetail>, data);
  FIELD(3, Repeated<int32_t>, sub_type_ids);  ///< The next set's types, shown as a forecast.
  FIELD(4, Required<int32_t>, use_normal_equip_times);
  FIELD(5, Optional<int32_t>, next_rare);  ///< 1: the next roll is rare.
  FIELD(6, Optional<int32_t>, is_first);   ///< 1: the player's first set.
};

/// The free roll of an expired set.
struct C2M_EVENT_CHANGE : IPBData {
  MESSAGE(C2M_EVENT_CHANGE);
};

inline constexpr int OP_TYPE_ROLL = 1;     ///< The answer to a roll: the reels spin.
inline constexpr int OP_TYPE_REFRESH = 2;  ///< New data only: the window redraws.

/// The state after a roll, or pushed after a fight or a purchase.
struct M2C_EVENT_CHANGE : IPBData {
  MESSAGE(M2C_EVENT_CHANGE);
  FIELD(1, Required<int32_t>, expire);
  FIELD(2, Repeated<EventDetail>, data);
  FIELD(3, Repeated<int32_t>, sub_type_ids);
  FIELD(4, Required<int32_t>, use_normal_equip_times);
  FIELD(5, Optional<int32_t>, op_type);  ///< `OP_TYPE_*`; absent or other: no notice.
};

/// A roll at once, paid with an item.
struct C2M_EVENT_USE_EQUIP_CHANGE : IPBData {
  MESSAGE(C2M_EVENT_USE_EQUIP_CHANGE);
  FIELD(1, Required<int32_t>, equip_id);
};

/// Buys challenges for the event of one slot.
struct C2M_EVENT_ADD_CHALLENGE_TIME : IPBData {
  MESSAGE(C2M_EVENT_ADD_CHALLENGE_TIME);
  FIELD(1, Required<int32_t>, shop_id);  ///< 30 + the slot's index in the list.
  FIELD(2, Required<int32_t>, num);
};

/// One star group changed.
struct M2C_EVENT_UPDATE_STAR_GROUP : IPBData {
  MESSAGE(M2C_EVENT_UPDATE_STAR_GROUP);
  FIELD(1, Required<Ref<ChEventStarGroup>>, star_group);
  FIELD(2, Required<int32_t>, event_id);  ///< The event that caused it.
};

}  // namespace dravik::PackEvent

// The field tables of these records are built once, in event_messages.cpp.
// clang-format off
#define DRAVIK_EVENT_MESSAGES_RECORDS(R)               \
  R(dravik::PackEvent::EventDetail)                    \
  R(dravik::PackEvent::ChEventStarGroup)               \
  R(dravik::PackEvent::C2M_EVENT_LIST)                 \
  R(dravik::PackEvent::M2C_EVENT_LIST)                 \
  R(dravik::PackEvent::C2M_EVENT_CHANGE)               \
  R(dravik::PackEvent::M2C_EVENT_CHANGE)               \
  R(dravik::PackEvent::C2M_EVENT_USE_EQUIP_CHANGE)     \
  R(dravik::PackEvent::C2M_EVENT_ADD_CHALLENGE_TIME)   \
  R(dravik::PackEvent::M2C_EVENT_UPDATE_STAR_GROUP)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_EVENT_MESSAGES_RECORDS);
