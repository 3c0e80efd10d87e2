#pragma once

#include "base/records/record_tables.h"
#include "net/codec/message.h"
#include "net/opcodes/world_boss_active.h"

/// The activity boss's records. The guild boss's damage history carries the same lines.
namespace dravik::PackWorldBossActive {

/// One line of the damage history.
struct WorldBossHarm : IPBData {
  RECORD(WorldBossHarm);
  FIELD(1, Required<int64_t>, harm);  ///< 64 bits here, where the fights' damage has 32.
  FIELD(2, Required<std::string>, nick);
  FIELD(3, Optional<int32_t>, type);  ///< The kind of line, 0 to 2; absent is 0.
};

}  // namespace dravik::PackWorldBossActive

// The field tables of these records are built once, in active_boss_messages.cpp.
// clang-format off
#define DRAVIK_ACTIVE_BOSS_MESSAGES_RECORDS(R) \
  R(dravik::PackWorldBossActive::WorldBossHarm)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_ACTIVE_BOSS_MESSAGES_RECORDS);
