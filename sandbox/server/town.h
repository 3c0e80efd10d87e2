#pragma once

#include "sandbox/server/game/session.h"

namespace dravik::sandbox {

/// Pushes every position of the player's town, and the building teams (5002).
void SendTown(Session& session);

}  // namespace dravik::sandbox
