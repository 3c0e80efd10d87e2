#pragma once

#include "base/records/record_tables.h"
#include "sandbox/server/game/session.h"

namespace dravik::sandbox {

/// A player's championship: the season it runs in, and the player's standing once signed up. Server seconds.
struct ChampionshipStanding : IPBData {
  RECORD(ChampionshipStanding);
  FIELD(1, Required<int32_t>, start_time);  ///< The season's; its decimal text marks the season's line-ups.
  FIELD(2, Required<int32_t>, end_time);
  FIELD(3, Required<bool>, signed_up);
  FIELD(4, Required<int32_t>, score);
  FIELD(5, Required<int32_t>, evaluate);

  /// A season on its second day, from the player's first day on.
  static void Seed(Session& session, ChampionshipStanding& standing);
};

}  // namespace dravik::sandbox

#define DRAVIK_SANDBOX_CHAMPIONSHIP_RECORDS(R) R(dravik::sandbox::ChampionshipStanding)
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_SANDBOX_CHAMPIONSHIP_RECORDS);
