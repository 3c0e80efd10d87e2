#pragma once

#include "base/records/record_tables.h"
#include "net/codec/message.h"
#include "net/opcodes/heroes/rune.h"

/// Runes: the server grants them, the client only hears of them.
namespace dravik::PackRune {

/// A rune the player owns.
struct Rune : IPBData {
  RECORD(Rune);
  FIELD(1, Required<int32_t>, id);  ///< The row of the rune table.
  FIELD(2, Required<int32_t>, value);
  FIELD(3, Required<int32_t>, target);
  FIELD(4, Optional<int32_t>, timestamp);  ///< Server seconds at which it was obtained.
};

/// Every rune the player owns.
struct M2C_RUNE_INFO : IPBData {
  MESSAGE(M2C_RUNE_INFO);
  FIELD(1, Repeated<Rune>, geted_runes);
};

/// One rune just obtained.
struct M2C_RUNE_UPDATE : IPBData {
  MESSAGE(M2C_RUNE_UPDATE);
  FIELD(1, Ref<Rune>, new_rune);
};

}  // namespace dravik::PackRune

// The field tables of these records are built once, in rune_messages.cpp.
// clang-format off
#define DRAVIK_RUNE_MESSAGES_RECORDS(R) \
  R(dravik::PackRune::Rune)             \
  R(dravik::PackRune::M2C_RUNE_INFO)    \
  R(dravik::PackRune::M2C_RUNE_UPDATE)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_RUNE_MESSAGES_RECORDS);
