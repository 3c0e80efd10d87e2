#pragma once

#include "base/records/record_tables.h"
#include "features/lineup/zhenrong_messages.h"
#include "net/codec/message.h"
#include "net/opcodes/arena.h"
#include "net/records/character.h"

namespace dravik::PackArena {

/// Another player's profile, the answer to `C2B_CHARACTERS_VIEW_OTHER`, whose mode, type and window flag it echoes.
struct M2C_ARENA_VIEW_OTHERS : IPBData {
  MESSAGE(M2C_ARENA_VIEW_OTHERS);
  FIELD(1, Optional<int32_t>, arena_level);
  FIELD(2, Optional<int32_t>, rank);
  FIELD(3, Optional<int32_t>, score);
  FIELD(4, Optional<std::string>, unique_key);
  FIELD(5, Required<int32_t>, arena_id);
  FIELD(6, Ref<PackZhenRong::ZhenRongContainHeros>, other);
  FIELD(8, Optional<std::string>, nick);
  FIELD(9, Optional<int32_t>, level);
  FIELD(11, Optional<int32_t>, head_id);
  FIELD(12, Ref<PackCharacter::CharacterAppearBase>, appear);
  FIELD(13, Ref<PackZhenRong::ZhenRongContainHerosNew>, other_new);
  FIELD(14, Optional<int32_t>, wanfa_id);
  FIELD(15, Optional<int32_t>, zhenrong_type);
  FIELD(16, Optional<bool>, show_panel);
};

}  // namespace dravik::PackArena

// The field tables of these records are built once, in arena_messages.cpp.
// clang-format off
#define DRAVIK_ARENA_MESSAGES_RECORDS(R)      \
  R(dravik::PackArena::M2C_ARENA_VIEW_OTHERS)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_ARENA_MESSAGES_RECORDS);
