#pragma once

#include "sandbox/server/game/session.h"

namespace dravik::sandbox {

/// The home scene, the town (sort 1 of the sample `SceneBase`).
inline constexpr int32_t kHomeScene = 10001;

/// Sends the player home: the town's positions and teams (5002), the entry into the town (4006), and the campaign's
/// progress (4404), which the town's entry waits for; at the connection's first entry, the played stories (5355)
/// before the progress and the guides done (5352) after it. After the character, these are the login's one sequence of
/// pushes, in the order that the client needs; a feature whose screen waits on entering home adds its push here.
void EnterHome(Session& session);

}  // namespace dravik::sandbox
