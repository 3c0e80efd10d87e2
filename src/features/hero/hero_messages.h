/*
 * Declares the hero messages as records: C2M_ ones are requests to the server, M2C_ ones come from
 * it. Each FIELD gives a number, a presence rule or container, and a name; members declared
 * without it stay on the client. Most messages name a hero by hero_id, the table row, and
 * ch_hero_id, the owned instance. A new record also has to go into the list at the end, from which
 * the field tables are built.
 */
#pragma once

#include "base/records/record_tables.h"
#include "net/opcodes/heroes/hero.h"
#include "net/records/ch_equip.h"

/// The hero roster's requests and replies, and the server's hero record.
namespace dravik::PackHero {

/// A hero as the server keeps it; other features carry other players' heroes in it.
struct HeroDetail : IPBData {
  RECORD(HeroDetail);
  // Only this and ch_hero_id are required, so code that reads a record has to allow for the
  // absence of the other scalar values.
  FIELD(1, Required<int32_t>, hero_id);  ///< The `HeroBase` row.
  FIELD(2, Optional<int32_t>, level);
  FIELD(3, Optional<int32_t>, star_level);
  FIELD(4, Optional<int32_t>, fight_capacity);
  FIELD(5, Ref<PackChEquip::Effects>, attrs);
  FIELD(6, Optional<int32_t>, piece_own);
  FIELD(7, Optional<int32_t>, exp_own);
  FIELD(8, Optional<int32_t>, last_tupo_level);
  FIELD(9, Repeated<int32_t>, skill_levels);    ///< One for each sub-skill.
  // Two records can share a hero_id, so this is the id to look up a particular hero by.
  FIELD(10, Required<int32_t>, ch_hero_id);     ///< The instance id.
  // Keyed by point id, so the points need neither be contiguous nor arrive in order. The client's
  // copy in ChHerodata lists the state values.
  FIELD(11, IntHash<int32_t>, star_sign_list);  ///< Point id to its state.

  /// The owner's key, for screens of other players' heroes. Never on the wire.
  std::string unique_key;
};

/// The automatic split of one quality.
struct HeroDecomposeSet : IPBData {
  RECORD(HeroDecomposeSet);
  // Identifies the setting within a decompose_set list; the same record travels in the roster
  // reply and in both directions of the automatic split messages.
  FIELD(1, Required<int32_t>, hero_quality);
  FIELD(2, Required<bool>, set_enable);
};

struct C2M_HERO_LIST : IPBData {
  // Has no fields, as the request is for the whole roster; M2C_HERO_LIST answers with the heroes
  // and the split settings together.
  MESSAGE(C2M_HERO_LIST);
};

struct C2M_HERO_DETAIL : IPBData {
  MESSAGE(C2M_HERO_DETAIL);
  FIELD(1, Required<int32_t>, hero_id);
  // Optional here, while the requests that split a hero require it.
  FIELD(2, Optional<int32_t>, ch_hero_id);
};

struct C2M_HERO_MERGE : IPBData {
  MESSAGE(C2M_HERO_MERGE);
  FIELD(1, Required<int32_t>, hero_id);
  FIELD(2, Optional<int32_t>, ch_hero_id);
};

struct C2M_HERO_UP_STAR : IPBData {
  MESSAGE(C2M_HERO_UP_STAR);
  // Carries no instance id, so the request cannot tell two instances of the same hero apart.
  FIELD(1, Required<int32_t>, hero_id);
};

struct C2M_HERO_UP_LEVEL : IPBData {
  MESSAGE(C2M_HERO_UP_LEVEL);
  FIELD(1, Required<int32_t>, hero_id);
  // Required, so it is set to 0 when no diamonds are to be spent and not left out.
  FIELD(2, Required<int32_t>, use_gold);  ///< The diamonds that the player agreed to spend.
  FIELD(3, Optional<int32_t>, use_equip_id);
  FIELD(4, Optional<int32_t>, ch_hero_id);
};

struct C2M_HERO_TUPO : IPBData {
  MESSAGE(C2M_HERO_TUPO);
  FIELD(1, Required<int32_t>, hero_id);
  // The same type as in C2M_HERO_SKILL_LEVEL_UP, but with field number 2 here followed by the
  // cost, so the two layouts are not interchangeable.
  FIELD(2, Repeated<int32_t>, skill_levels_add);
  FIELD(3, Required<int32_t>, use_gold);
  FIELD(4, Optional<int32_t>, ch_hero_id);
};

struct C2M_HERO_STAR_TUJIAN : IPBData {
  MESSAGE(C2M_HERO_STAR_TUJIAN);
};

struct C2M_HERO_STAR_TUJIAN_AWARD : IPBData {
  MESSAGE(C2M_HERO_STAR_TUJIAN_AWARD);
  // The star count whose award is claimed; the award reply repeats it, so the receiver can tell
  // which claim was answered.
  FIELD(1, Required<int32_t>, star_num);
};

struct C2M_HERO_SKILL_LEVEL_UP : IPBData {
  MESSAGE(C2M_HERO_SKILL_LEVEL_UP);
  FIELD(1, Required<int32_t>, hero_id);
  // Order carries the meaning: entries are matched to sub-skills by position, so an unchanged
  // sub-skill still needs its entry.
  FIELD(2, Repeated<int32_t>, skill_levels_add);  ///< One for each sub-skill.
  FIELD(3, Optional<int32_t>, ch_hero_id);
};

struct C2M_HERO_UP_SINGLE_LEVEL : IPBData {
  // Same fields and numbers as C2M_HERO_UP_LEVEL but a message of its own, so a field added to one
  // is not added to the other.
  MESSAGE(C2M_HERO_UP_SINGLE_LEVEL);
  FIELD(1, Required<int32_t>, hero_id);
  FIELD(2, Required<int32_t>, use_gold);
  FIELD(3, Optional<int32_t>, use_equip_id);
  FIELD(4, Optional<int32_t>, ch_hero_id);
};

struct C2M_ADD_GROW_FRUIT_CAPACITY : IPBData {
  MESSAGE(C2M_ADD_GROW_FRUIT_CAPACITY);
  FIELD(1, Required<uint8_t>, is_buy);  ///< 1 with money, 0 with items.
  // Required for both ways of paying, so it has to be set even when is_buy is 1.
  FIELD(2, Required<int32_t>, use_equip_num);
};

struct C2M_HERO_SKILL_LEVEL_RESET : IPBData {
  MESSAGE(C2M_HERO_SKILL_LEVEL_RESET);
  FIELD(1, Required<int32_t>, hero_id);
  // The reset reply repeats both ids, so it can be applied without remembering the request.
  FIELD(2, Optional<int32_t>, ch_hero_id);
};

struct C2M_HERO_DECOMPOSE : IPBData {
  MESSAGE(C2M_HERO_DECOMPOSE);
  FIELD(1, Required<int32_t>, hero_id);
  // Required, since a split removes one particular instance and hero_id alone could match several.
  FIELD(2, Required<int32_t>, ch_hero_id);
};

struct C2M_SET_AUTO_DECOMPOSE : IPBData {
  MESSAGE(C2M_SET_AUTO_DECOMPOSE);
  // One entry for each quality, in the same form as the decompose_set that the roster reply
  // brings.
  FIELD(1, Repeated<HeroDecomposeSet>, decompose_set);
};

struct C2M_ACTIVE_STAR_SIGN_POINT : IPBData {
  MESSAGE(C2M_ACTIVE_STAR_SIGN_POINT);
  // The instance id is enough here; hero_id is not sent, unlike in the star sign reset.
  FIELD(1, Required<int32_t>, ch_hero_id);
  FIELD(2, Required<int32_t>, point_id);
};

struct C2M_RESET_HERO_STAR_SIGN : IPBData {
  MESSAGE(C2M_RESET_HERO_STAR_SIGN);
  FIELD(1, Required<int32_t>, hero_id);
  FIELD(2, Required<int32_t>, ch_hero_id);
  // Selects the means of payment only; the hero is given by the two ids above.
  FIELD(3, Required<int32_t>, reset_type);  ///< 1 with the reset item, 2 with diamonds.
};

struct C2M_CHECK_HERO_CAN_DECOMPOSE : IPBData {
  MESSAGE(C2M_CHECK_HERO_CAN_DECOMPOSE);
  FIELD(1, Required<int32_t>, hero_id);
  // Both ids come back in M2C_CHECK_HERO_CAN_DECOMPOSE, so an answer can be matched to the hero it
  // was asked for.
  FIELD(2, Required<int32_t>, ch_hero_id);
};

struct C2M_HERO_DECOMPOSE_GET_RETURN : IPBData {
  // Takes the same pair of ids as C2M_HERO_DECOMPOSE; its reply lists items and silver in the same
  // types as the split's reply.
  MESSAGE(C2M_HERO_DECOMPOSE_GET_RETURN);
  FIELD(1, Required<int32_t>, hero_id);
  FIELD(2, Required<int32_t>, ch_hero_id);
};

struct M2C_HERO_LIST : IPBData {
  MESSAGE(M2C_HERO_LIST);
  FIELD(1, Repeated<HeroDetail>, data);
  // Arrives with the roster, so the split settings need no request of their own.
  FIELD(2, Repeated<HeroDecomposeSet>, decompose_set);
};

/// The heroes that an operation changed.
struct M2C_HERO_ATTR_UPGRADE : IPBData {
  MESSAGE(M2C_HERO_ATTR_UPGRADE);
  // Uses the same record as the roster list, so one conversion can serve both; one message may
  // bring several heroes.
  FIELD(1, Repeated<HeroDetail>, data);
  FIELD(2, Optional<int32_t>, op_type);
};

struct M2C_HERO_STAR_TUJIAN : IPBData {
  MESSAGE(M2C_HERO_STAR_TUJIAN);
  // The star counts come as a plain list of numbers, so a count that is not in the list is simply
  // absent rather than marked.
  FIELD(1, Repeated<int32_t>, star_num_list);
};

struct M2C_HERO_STAR_TUJIAN_AWARD : IPBData {
  MESSAGE(M2C_HERO_STAR_TUJIAN_AWARD);
  FIELD(1, Required<int32_t>, star_num);
};

struct M2C_HERO_SKILL_LEVEL_UP : IPBData {
  MESSAGE(M2C_HERO_SKILL_LEVEL_UP);
  FIELD(1, Required<int32_t>, hero_id);
  // Repeats what was asked for and not the resulting levels of a HeroDetail, so it must not be
  // stored as the hero's skill levels.
  FIELD(2, Repeated<int32_t>, skill_levels_add);
  FIELD(3, Optional<int32_t>, ch_hero_id);
};

struct M2C_ADD_GROW_FRUIT_CAPACITY : IPBData {
  // Has no fields: its arrival is the whole answer, and the new capacity has to come from
  // elsewhere.
  MESSAGE(M2C_ADD_GROW_FRUIT_CAPACITY);
};

struct M2C_NOTICE_FULL_CAPACITY : IPBData {
  MESSAGE(M2C_NOTICE_FULL_CAPACITY);
  FIELD(1, Required<int32_t>, capacity_sort);  ///< 1 growth fruit, 2 primary course.
};

struct M2C_HERO_SKILL_LEVEL_RESET : IPBData {
  MESSAGE(M2C_HERO_SKILL_LEVEL_RESET);
  FIELD(1, Required<int32_t>, hero_id);
  FIELD(2, Optional<int32_t>, ch_hero_id);
};

struct M2C_HERO_DECOMPOSE : IPBData {
  MESSAGE(M2C_HERO_DECOMPOSE);
  FIELD(1, Required<int32_t>, hero_id);
  FIELD(2, Required<int32_t>, ch_hero_id);
  // Items gained by the split, while the silver comes separately in return_silver and is required
  // even when it is 0.
  FIELD(3, Repeated<PackChEquip::gift_equip>, equips);
  FIELD(4, Required<int32_t>, return_silver);
};

struct M2C_SET_AUTO_DECOMPOSE : IPBData {
  MESSAGE(M2C_SET_AUTO_DECOMPOSE);
  FIELD(1, Repeated<HeroDecomposeSet>, decompose_set);
};

struct M2C_ACTIVE_STAR_SIGN_POINT : IPBData {
  MESSAGE(M2C_ACTIVE_STAR_SIGN_POINT);
  // Names only the point and not the hero, so the receiver has to know from its own request which
  // hero the point belongs to.
  FIELD(1, Required<int32_t>, point_id);
};

struct M2C_CHECK_HERO_CAN_DECOMPOSE : IPBData {
  MESSAGE(M2C_CHECK_HERO_CAN_DECOMPOSE);
  FIELD(1, Required<int32_t>, hero_id);
  FIELD(2, Required<int32_t>, ch_hero_id);
  /// The number of a server text that says why the hero cannot be split; absent or empty when it can.
  FIELD(3, Optional<std::string>, lang_id);
};

struct M2C_HERO_DECOMPOSE_GET_RETURN : IPBData {
  MESSAGE(M2C_HERO_DECOMPOSE_GET_RETURN);
  FIELD(1, Required<int32_t>, hero_id);
  FIELD(2, Required<int32_t>, ch_hero_id);
  // The counterpart of equips in M2C_HERO_DECOMPOSE, with the same element type and field number
  // under another name.
  FIELD(3, Repeated<PackChEquip::gift_equip>, return_equips);
  FIELD(4, Required<int32_t>, return_silver);
};

}  // namespace dravik::PackHero

// The field tables of these records are built once, in hero_messages.cpp.
// clang-format off
#define DRAVIK_HERO_MESSAGES_RECORDS(R)              \
  R(dravik::PackHero::HeroDetail)                    \
  R(dravik::PackHero::HeroDecomposeSet)              \
  R(dravik::PackHero::C2M_HERO_LIST)                 \
  R(dravik::PackHero::C2M_HERO_DETAIL)               \
  R(dravik::PackHero::C2M_HERO_MERGE)                \
  R(dravik::PackHero::C2M_HERO_UP_STAR)              \
  R(dravik::PackHero::C2M_HERO_UP_LEVEL)             \
  R(dravik::PackHero::C2M_HERO_TUPO)                 \
  R(dravik::PackHero::C2M_HERO_STAR_TUJIAN)          \
  R(dravik::PackHero::C2M_HERO_STAR_TUJIAN_AWARD)    \
  R(dravik::PackHero::C2M_HERO_SKILL_LEVEL_UP)       \
  R(dravik::PackHero::C2M_HERO_UP_SINGLE_LEVEL)      \
  R(dravik::PackHero::C2M_ADD_GROW_FRUIT_CAPACITY)   \
  R(dravik::PackHero::C2M_HERO_SKILL_LEVEL_RESET)    \
  R(dravik::PackHero::C2M_HERO_DECOMPOSE)            \
  R(dravik::PackHero::C2M_SET_AUTO_DECOMPOSE)        \
  R(dravik::PackHero::C2M_ACTIVE_STAR_SIGN_POINT)    \
  R(dravik::PackHero::C2M_RESET_HERO_STAR_SIGN)      \
  R(dravik::PackHero::C2M_CHECK_HERO_CAN_DECOMPOSE)  \
  R(dravik::PackHero::C2M_HERO_DECOMPOSE_GET_RETURN) \
  R(dravik::PackHero::M2C_HERO_LIST)                 \
  R(dravik::PackHero::M2C_HERO_ATTR_UPGRADE)         \
  R(dravik::PackHero::M2C_HERO_STAR_TUJIAN)          \
  R(dravik::PackHero::M2C_HERO_STAR_TUJIAN_AWARD)    \
  R(dravik::PackHero::M2C_HERO_SKILL_LEVEL_UP)       \
  R(dravik::PackHero::M2C_ADD_GROW_FRUIT_CAPACITY)   \
  R(dravik::PackHero::M2C_NOTICE_FULL_CAPACITY)      \
  R(dravik::PackHero::M2C_HERO_SKILL_LEVEL_RESET)    \
  R(dravik::PackHero::M2C_HERO_DECOMPOSE)            \
  R(dravik::PackHero::M2C_SET_AUTO_DECOMPOSE)        \
  R(dravik::PackHero::M2C_ACTIVE_STAR_SIGN_POINT)    \
  R(dravik::PackHero::M2C_CHECK_HERO_CAN_DECOMPOSE)  \
  R(dravik::PackHero::M2C_HERO_DECOMPOSE_GET_RETURN)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_HERO_MESSAGES_RECORDS);
