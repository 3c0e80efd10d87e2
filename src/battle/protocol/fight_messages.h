/*
 * Declares the messages that client and server exchange during a battle, as records with numbered
 * fields. A request usually starts in NewRequest, which gives it its number, and the caller fills
 * in the rest. Where a request has a client field, that field has the very type of the server's
 * reply, so the two results can be compared. What happened in the fight travels as FightUnit
 * records inside the replies. A new message also needs an entry in the record list at the end.
 */
#pragma once

#include "base/records/record_tables.h"
#include "battle/protocol/fight_info.h"
#include "battle/protocol/fight_unit.h"
#include "net/codec/message.h"
#include "net/opcodes/campaign/fight.h"

/// The requests and replies of a running battle. A reply repeats the `packet_seq_id` of its request. `client` holds the
/// local engine's reply, for the server to verify.
namespace dravik::PackFight {

/// The enemy's turn. It also answers the start of the battle and of a wave.
struct M2C_FIGHT_OP_FIN : IPBData {
  MESSAGE(M2C_FIGHT_OP_FIN);
  // Three requests share this reply type, so the number has to tell which one is answered: a reply
  // with 7 belongs to the request sent with 7.
  FIELD(1, Required<int32_t>, packet_seq_id);
  FIELD(2, Ref<FightUnit>, my_after);
  FIELD(3, Ref<FightUnit>, enemy_before);
  FIELD(4, Repeated<FightUnit>, enemy_use_skill);
  FIELD(5, Ref<FightUnit>, enemy_after);
  FIELD(6, Ref<FightUnit>, my_before);
  FIELD(7, Required<bool>, is_next_wave);
  FIELD(8, Repeated<FightUnit>, my_use_skill);
};

// Has no reply type of its own, so its client field is an M2C_FIGHT_OP_FIN, as at the end of a
// turn.
struct C2M_GAME_START : IPBData {
  MESSAGE(C2M_GAME_START);
  FIELD(1, Required<int32_t>, packet_seq_id);
  FIELD(2, Ref<M2C_FIGHT_OP_FIN>, client);
  FIELD(3, Required<bool>, is_need_resp);
};

/// The end of the player's turn.
struct C2M_FIGHT_OP_FIN : IPBData {
  MESSAGE(C2M_FIGHT_OP_FIN);
  FIELD(1, Required<int32_t>, packet_seq_id);
  FIELD(2, Ref<M2C_FIGHT_OP_FIN>, client);
  // The same record type also comes the other way, in M2C_FIGHT_PACKET_RECV.
  FIELD(3, Repeated<OtherPlayerHarm>, other_harms);
};

struct C2M_FIGHT_NEXT_WAVE : IPBData {
  MESSAGE(C2M_FIGHT_NEXT_WAVE);
  FIELD(1, Required<int32_t>, packet_seq_id);
  FIELD(2, Ref<M2C_FIGHT_OP_FIN>, client);
};

// The reply is declared ahead of its request, because the request's client field names this type.
struct M2C_FIGHT_CHECK : IPBData {
  MESSAGE(M2C_FIGHT_CHECK);
  FIELD(1, Required<int32_t>, packet_seq_id);
  FIELD(2, Required<Ref<FightUnit>>, op_unit);
};

/// A move, a cascade step or a reshuffle.
struct C2M_FIGHT_CHECK : IPBData {
  MESSAGE(C2M_FIGHT_CHECK);
  FIELD(1, Required<int32_t>, packet_seq_id);
  // Holds what the player did; the outcome is in the op_unit of the reply.
  FIELD(2, Required<Ref<FightUnit>>, op_unit);
  FIELD(3, Ref<M2C_FIGHT_CHECK>, client);
};

struct M2C_FIGHT_USE_SKILL : IPBData {
  MESSAGE(M2C_FIGHT_USE_SKILL);
  FIELD(1, Required<int32_t>, packet_seq_id);
  FIELD(2, Ref<FightUnit>, fight_result);
};

struct C2M_FIGHT_USE_SKILL : IPBData {
  MESSAGE(C2M_FIGHT_USE_SKILL);
  FIELD(1, Required<int32_t>, packet_seq_id);
  FIELD(2, Required<int32_t>, skill_id);
  FIELD(3, Required<int32_t>, fighter_aoi_id);
  FIELD(4, Optional<int32_t>, equip_id);
  // Being repeated, it may be empty, and it can name several targets for one skill.
  FIELD(5, Repeated<int32_t>, attacked_aoi_ids);
  FIELD(6, Ref<M2C_FIGHT_USE_SKILL>, client);
};

struct M2C_FIGHT_REVIVE : IPBData {
  MESSAGE(M2C_FIGHT_REVIVE);
  FIELD(1, Required<int32_t>, packet_seq_id);
  FIELD(2, Ref<FightUnit>, fight_result);
};

struct C2M_FIGHT_REVIVE : IPBData {
  MESSAGE(C2M_FIGHT_REVIVE);
  FIELD(1, Required<int32_t>, packet_seq_id);
  FIELD(2, Required<int32_t>, index);
  FIELD(3, Required<int32_t>, token);
  FIELD(4, Required<int64_t>, skill_random);
  // M2C_FIGHT_INFO has a field of this name and type that seeds the refills. Both random values
  // have 64 bits and must not pass through an int32_t.
  FIELD(5, Required<int64_t>, supply_random);
  FIELD(6, Ref<M2C_FIGHT_REVIVE>, client);
};

// Has no client field, so it carries no local result for the server to compare.
struct C2M_STORY_DROP : IPBData {
  MESSAGE(C2M_STORY_DROP);
  FIELD(1, Required<int32_t>, packet_seq_id);
  FIELD(2, Required<int32_t>, drop_id);
  FIELD(3, Required<int32_t>, position);
};

struct M2C_STORY_DROP : IPBData {
  MESSAGE(M2C_STORY_DROP);
  FIELD(1, Required<int32_t>, packet_seq_id);
  FIELD(2, Ref<FightUnit>, fight_result);
};

struct C2M_FIGHT_FINISH : IPBData {
  MESSAGE(C2M_FIGHT_FINISH);
  FIELD(1, Required<int32_t>, packet_seq_id);
  FIELD(2, Required<bool>, is_win);
  FIELD(3, Optional<int32_t>, fail_code);
  FIELD(4, Optional<bool>, is_quit);
  FIELD(5, Optional<int32_t>, speed_up);
  FIELD(6, Optional<int32_t>, duration);  ///< In seconds.
};

struct M2C_FIGHT_FINISH : IPBData {
  MESSAGE(M2C_FIGHT_FINISH);
  FIELD(1, Required<int32_t>, packet_seq_id);
  FIELD(2, Required<bool>, is_win);
  FIELD(3, Optional<bool>, is_quit);
  // The numbers skip 4. This field and duration have 5 and 6 as in C2M_FIGHT_FINISH, but is_quit
  // is 3 here and 4 there, so fields must be matched by name and not by number. Both ends have to
  // agree on the numbers, so the gap must stay.
  FIELD(5, Optional<int32_t>, speed_up);
  FIELD(6, Optional<int32_t>, duration);
};

/// Confirms a request that was answered locally.
struct M2C_FIGHT_PACKET_RECV : IPBData {
  MESSAGE(M2C_FIGHT_PACKET_RECV);
  // The fight's result is not repeated here, so this number is the only link to the request that
  // is confirmed.
  FIELD(1, Required<int32_t>, packet_seq_id);
  FIELD(2, Repeated<OtherPlayerHarm>, other_harms);
};

// Sets nothing but the number, so the caller must still fill the other required fields before
// sending. NewRequest<C2M_FIGHT_FINISH>(7) gives a request numbered 7 whose is_win is yet to be
// set. It compiles for any record that has a packet_seq_id, which each message in this header
// does.
template <class Request>
Ref<Request> NewRequest(int32_t packet_seq_id) {
  return Make<Request>([&](auto& r) { r.packet_seq_id = packet_seq_id; });
}

}  // namespace dravik::PackFight

// The field tables of these records are built once, in fight_messages.cpp.
// clang-format off
#define DRAVIK_FIGHT_MESSAGES_RECORDS(R)      \
  R(dravik::PackFight::M2C_FIGHT_OP_FIN)      \
  R(dravik::PackFight::C2M_GAME_START)        \
  R(dravik::PackFight::C2M_FIGHT_OP_FIN)      \
  R(dravik::PackFight::C2M_FIGHT_NEXT_WAVE)   \
  R(dravik::PackFight::M2C_FIGHT_CHECK)       \
  R(dravik::PackFight::C2M_FIGHT_CHECK)       \
  R(dravik::PackFight::M2C_FIGHT_USE_SKILL)   \
  R(dravik::PackFight::C2M_FIGHT_USE_SKILL)   \
  R(dravik::PackFight::M2C_FIGHT_REVIVE)      \
  R(dravik::PackFight::C2M_FIGHT_REVIVE)      \
  R(dravik::PackFight::C2M_STORY_DROP)        \
  R(dravik::PackFight::M2C_STORY_DROP)        \
  R(dravik::PackFight::C2M_FIGHT_FINISH)      \
  R(dravik::PackFight::M2C_FIGHT_FINISH)      \
  R(dravik::PackFight::M2C_FIGHT_PACKET_RECV)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_FIGHT_MESSAGES_RECORDS);
