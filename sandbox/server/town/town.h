#pragma once

#include "sandbox/server/game/session.h"

namespace dravik::sandbox {

/// Pushes every position of the player's town, and the building teams (5002).
void SendTown(Session& session);
/// A stage is cleared: its lots can be opened now, which a 5011 tells.
void UnlockLots(Session& session, int32_t tollgate_id);
/// The level of the player's first standing building of that kind; 0 without one.
int32_t BuildingLevelOf(Session& session, int32_t building_base_id);
/// The levels of all the player's buildings added up, which the role window shows.
int32_t BuildingLevelsOf(Session& session);

}  // namespace dravik::sandbox
