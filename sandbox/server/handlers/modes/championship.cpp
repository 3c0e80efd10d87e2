// The season championship: the season and the player's standing.

#include "sandbox/server/championship.h"

#include "sandbox/server/game/handler.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_SANDBOX_CHAMPIONSHIP_RECORDS);

namespace dravik::sandbox {
namespace {

constexpr int32_t kSeasonDays = 7;

}  // namespace

// The season began at the midnight before the player's first day, so that the player meets it on its second.
void ChampionshipStanding::Seed(Session& session, ChampionshipStanding& standing) {
  const int32_t today = ServerTimeSec() - ServerTimeSec() % kDay;
  standing.start_time = today - kDay;
  standing.end_time = standing.start_time + kSeasonDays * kDay;
  standing.signed_up = false;
  standing.score = 0;
  standing.evaluate = 0;
}

// TODO(championship): the championship's answers.

}  // namespace dravik::sandbox
