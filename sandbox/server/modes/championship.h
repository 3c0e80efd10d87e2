#pragma once

#include "base/records/record_tables.h"
#include "features/championship/championship_messages.h"
#include "sandbox/server/game/session.h"

namespace dravik::sandbox {

/// A player's championship: the season it runs in, the player's standing once signed up, and the log of its fights.
/// Server seconds.
struct ChampionshipStanding : IPBData {
  RECORD(ChampionshipStanding);
  FIELD(1, Required<int32_t>, start_time);  ///< The season's; its decimal text marks the season's line-ups.
  FIELD(2, Required<int32_t>, end_time);
  FIELD(3, Ref<PackChampionships::ChampionChInfo>, ch_info);  ///< Absent until the player signs up.
  FIELD(4, Repeated<PackChampionships::PKHistory>, logs);     ///< Oldest first.
  FIELD(5, Required<int32_t>, next_jiesuan_time);             ///< The next daily settlement, at midnight.
  FIELD(6, Required<int32_t>, rival);                         ///< The roster's player fought next, by position.

  /// A season on its second day, from the player's first day on.
  static void Seed(Session& session, ChampionshipStanding& standing);
};

/// The rows of ZhenrongRules that every season plays by: its picture, the qualities and the colours that it admits.
inline const Array<int32_t> kChampionshipRules = {1, 2, 3};

/// Championship tickets used as they are bought clear the day's defeats, as the advert does; the client is told.
void UseChampionshipTickets(Session& session, int32_t count);

}  // namespace dravik::sandbox

#define DRAVIK_SANDBOX_CHAMPIONSHIP_RECORDS(R) R(dravik::sandbox::ChampionshipStanding)
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_SANDBOX_CHAMPIONSHIP_RECORDS);
