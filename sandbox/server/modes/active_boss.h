#pragma once

#include <cstdint>

#include "sandbox/server/game/session.h"

namespace dravik::sandbox {

/// The season boss's health of an activity and difficulty, as a test of a kill needs it.
void SetActiveBossHp(int32_t active_id, int32_t difficulty, int64_t hp);

/// Gives back that many fights against the season bosses whose ticket item this is, as the item does when used.
void UseActiveBossTickets(Session& session, int32_t equip_id, int32_t count);

}  // namespace dravik::sandbox
