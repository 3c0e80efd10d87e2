#pragma once

namespace dravik::sandbox {

class GameServer;

/// The game server names the voice server in its answer to 1556. The voice server keeps every upload, for every
/// player to download by its id.
void ServeVoice(GameServer& game, const GameServer& voice);

}  // namespace dravik::sandbox
