#pragma once

// Other players as the server knows them: those online on the same server, and the sample players of
// "accounts/players/", whom the chat's history and the profiles show to a player who is alone.

#include "sandbox/server/game/account.h"

namespace dravik::sandbox {

/// One of "accounts/players/*.json": a character, heroes, pieces and line-ups, and the messages it wrote in chat.
struct SamplePlayer {
  Account account;
  /// {"chat_type", "ago" in seconds, and "text", or "share" "hero" with "ch_hero_id" or "item" with "piece"}.
  Array<Value> chat;
};

/// In the order of their files' names.
const std::vector<SamplePlayer>& SamplePlayers();
/// The account of the player with that key, online on the session's server or a sample player; null for none.
const Account* FindPlayer(Session& session, std::string_view unique_key);

}  // namespace dravik::sandbox
