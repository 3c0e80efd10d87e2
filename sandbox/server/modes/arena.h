#pragma once

#include "base/records/record_tables.h"
#include "sandbox/server/game/session.h"

namespace dravik::sandbox {

/// A player's place in the arena, which the arena's answers, the boards and the profile read.
struct ArenaStanding : IPBData {
  RECORD(ArenaStanding);
  FIELD(1, Required<int32_t>, arena_level);  ///< A row of `ArenaLevel`.
  FIELD(2, Required<int32_t>, score);
  FIELD(3, Required<int32_t>, max_arena_level);
  FIELD(4, Required<int32_t>, arena_id);  ///< The id that the log's entries name the player by.

  /// The lowest class, with its points to the next.
  static void Seed(Session& session, ArenaStanding& standing);
};

/// The arena's class whose range holds the score: a row of `ArenaLevel`, the lowest for a score of none.
int32_t ArenaClassOf(int32_t score);

/// Arena tickets used, bought as they are used or from the bag: each gives back one of the day's attacks, which the
/// client is told.
void UseArenaTickets(Session& session, int32_t count);

}  // namespace dravik::sandbox

#define DRAVIK_SANDBOX_ARENA_RECORDS(R) R(dravik::sandbox::ArenaStanding)
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_SANDBOX_ARENA_RECORDS);
