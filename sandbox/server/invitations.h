#pragma once

// What the sandbox keeps of a player's friend invitation: the friends who joined through the player's key, the
// rewards claimed, and the friend whose key the player came with. The invitation handlers read and change it.

#include "sandbox/server/game/session.h"

namespace dravik::sandbox {

/// Counts one more friend who joined through the player's key, and pushes the player's new state.
void AddInvitedFriend(Session& inviter);

}  // namespace dravik::sandbox
