#pragma once

#include "sandbox/server/content_server.h"

namespace dravik::sandbox {

class GameServer;

/// "/sdk_pay.php": settles a desktop payment on the player that its order names, once per history id, and answers
/// "ok"; an order that is unknown, malformed or settled before settles nothing and is answered with what was wrong.
void ServePayments(ContentServer& web, GameServer& game);

}  // namespace dravik::sandbox
