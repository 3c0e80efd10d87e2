#pragma once

#include "base/records/record_tables.h"
#include "net/codec/message.h"
#include "net/opcodes/character.h"

namespace dravik::PackRedFlag {

/// The raised red dots that the login server knows of, by the servers' own numbering.
struct B2C_RED_FLAGS : IPBData {
  MESSAGE(B2C_RED_FLAGS);
  FIELD(1, Repeated<int32_t>, redflag_ids);
};

/// The raised red dots that the game server knows of.
struct M2C_RED_FLAGS : IPBData {
  MESSAGE(M2C_RED_FLAGS);
  FIELD(1, Repeated<int32_t>, redflag_ids);
};

}  // namespace dravik::PackRedFlag

// The field tables of these records are built once, in red_dot_messages.cpp.
// clang-format off
#define DRAVIK_RED_DOT_MESSAGES_RECORDS(R) \
  R(dravik::PackRedFlag::B2C_RED_FLAGS)    \
  R(dravik::PackRedFlag::M2C_RED_FLAGS)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_RED_DOT_MESSAGES_RECORDS);
