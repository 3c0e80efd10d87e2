#pragma once

#include "sandbox/server/game/session.h"

namespace dravik::sandbox {

/// Gives the player the rune, once, and tells the client with a 5203. False for a rune already owned.
bool GiveRune(Session& session, int32_t rune_id);
/// A won stage gives the rune whose stage clear it is, if there is one.
void GiveStageRune(Session& session, int32_t tollgate_id);

}  // namespace dravik::sandbox
