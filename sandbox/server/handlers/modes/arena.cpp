// The arena's ladder: the player's standing.

#include "sandbox/server/arena.h"

#include "net/records/character.h"
#include "sandbox/server/game/account.h"
#include "sandbox/server/game/handler.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_SANDBOX_ARENA_RECORDS);

namespace dravik::sandbox {
namespace {

constexpr int32_t kFirstClass = 1;
constexpr int32_t kStartScore = 700;
/// Arena ids of players follow the robots' and the roster's.
constexpr int32_t kFirstPlayerId = 1000;

}  // namespace

void ArenaStanding::Seed(Session& session, ArenaStanding& standing) {
  standing.arena_level = kFirstClass;
  standing.score = kStartScore;
  standing.max_arena_level = kFirstClass;
  standing.arena_id = kFirstPlayerId + static_cast<int32_t>(AccountOf(session).character->gcid % kFirstPlayerId);
}

// TODO(arena): the arena's answers.

}  // namespace dravik::sandbox
