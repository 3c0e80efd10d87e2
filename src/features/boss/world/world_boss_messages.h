#pragma once

#include "base/records/record_tables.h"
#include "net/codec/message.h"
#include "net/opcodes/world_boss.h"

/// The world boss's records. The guild boss's boards carry the same heroes' lists.
namespace dravik::PackWorldBoss {

/// The heroes of a board's entry, as three lists of equal position.
struct Heros : IPBData {
  RECORD(Heros);
  FIELD(1, Repeated<int32_t>, hero_ids);
  FIELD(2, Repeated<int32_t>, hero_lvs);
  FIELD(3, Repeated<int32_t>, ch_hero_ids);
};

}  // namespace dravik::PackWorldBoss

// The field tables of these records are built once, in world_boss_messages.cpp.
// clang-format off
#define DRAVIK_WORLD_BOSS_MESSAGES_RECORDS(R) \
  R(dravik::PackWorldBoss::Heros)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_WORLD_BOSS_MESSAGES_RECORDS);
