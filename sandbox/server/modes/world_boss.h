#pragma once

#include "base/records/record_tables.h"
#include "sandbox/server/game/session.h"

namespace dravik::sandbox {

/// The player's damage to the world boss in its window.
struct WorldBossDamage : IPBData {
  RECORD(WorldBossDamage);
  FIELD(1, Required<int32_t>, window);  ///< Of the boss that it was dealt to; -1 before the first.
  FIELD(2, Required<int32_t>, harm);    ///< In that window.

  static void Seed(Session& session, WorldBossDamage& damage);
};

/// The server boss's health, as a kill or a test of one needs it.
void SetWorldBossHp(int64_t hp);

/// Gives back that many of the day's attacks on the world boss, as its ticket item does when used.
void UseWorldBossTickets(Session& session, int32_t count);

}  // namespace dravik::sandbox

#define DRAVIK_SANDBOX_WORLD_BOSS_RECORDS(R) R(dravik::sandbox::WorldBossDamage)
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_SANDBOX_WORLD_BOSS_RECORDS);
