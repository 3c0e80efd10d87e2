#pragma once

#include "base/records/record_tables.h"
#include "features/hero/hero_messages.h"
#include "net/codec/message.h"
#include "net/opcodes/social/view_other.h"
#include "net/records/ch_equip.h"

/// The requests for other players' profiles, heroes and pieces. The profile comes back as
/// `PackArena::M2C_ARENA_VIEW_OTHERS`.
namespace dravik::PackViewCharacter {

struct C2B_CHARACTERS_VIEW_OTHER_CHEQUIP : IPBData {
  MESSAGE(C2B_CHARACTERS_VIEW_OTHER_CHEQUIP);
  FIELD(1, Required<std::string>, unique_key);
  FIELD(2, Repeated<int32_t>, ch_equip_ids);
};

struct B2C_CHARACTERS_VIEW_OTHER_CHEQUIP : IPBData {
  MESSAGE(B2C_CHARACTERS_VIEW_OTHER_CHEQUIP);
  FIELD(1, Required<std::string>, unique_key);
  FIELD(2, Repeated<PackChEquip::ChEquip>, ch_equips);
};

struct C2B_CHARACTERS_VIEW_OTHER_HERO : IPBData {
  MESSAGE(C2B_CHARACTERS_VIEW_OTHER_HERO);
  FIELD(1, Required<std::string>, unique_key);
  FIELD(2, Repeated<int32_t>, hero_ids);  ///< Never filled: heroes are asked by instance id.
  FIELD(3, Repeated<int32_t>, ch_hero_ids);
};

struct B2C_CHARACTERS_VIEW_OTHER_HERO : IPBData {
  MESSAGE(B2C_CHARACTERS_VIEW_OTHER_HERO);
  FIELD(1, Required<std::string>, unique_key);
  FIELD(2, Repeated<PackHero::HeroDetail>, heros);
};

struct C2B_CHARACTERS_VIEW_OTHER : IPBData {
  MESSAGE(C2B_CHARACTERS_VIEW_OTHER);
  FIELD(1, Optional<std::string>, unique_key);
  FIELD(2, Optional<int32_t>, wanfa_id);
  FIELD(3, Optional<int32_t>, zhenrong_type);
  FIELD(4, Optional<bool>, show_panel);
};

}  // namespace dravik::PackViewCharacter

// The field tables of these records are built once, in view_character_messages.cpp.
// clang-format off
#define DRAVIK_VIEW_CHARACTER_MESSAGES_RECORDS(R)                 \
  R(dravik::PackViewCharacter::C2B_CHARACTERS_VIEW_OTHER_CHEQUIP) \
  R(dravik::PackViewCharacter::B2C_CHARACTERS_VIEW_OTHER_CHEQUIP) \
  R(dravik::PackViewCharacter::C2B_CHARACTERS_VIEW_OTHER_HERO)    \
  R(dravik::PackViewCharacter::B2C_CHARACTERS_VIEW_OTHER_HERO)    \
  R(dravik::PackViewCharacter::C2B_CHARACTERS_VIEW_OTHER)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_VIEW_CHARACTER_MESSAGES_RECORDS);
