#pragma once

// Other players as the server knows them: those online on the same server, and the roster of sample players of
// "players/", whom every mode and the social features draw from: the chat's history, the profiles, the friends, and
// the rivals, boards and guilds of the modes.

#include "sandbox/server/game/accounts/account.h"

namespace dravik {
namespace PackCharacter {
struct CharacterAppearBase;
}
namespace PackWorldBoss {
struct Heros;
}
}  // namespace dravik

namespace dravik::sandbox {

/// One of "players/*.json": a character, heroes, pieces, a line-up per mode, standings, lent heroes and chat lines.
struct OtherPlayer {
  /// The character, heroes and pieces; `lineups` holds one line-up per mode, its `sort_id` the mode.
  Account account;
  int32_t vip = 0;
  int32_t server = 1;
  /// The fight capacity of the campaign's line-up, as the boards of power rank it.
  int32_t power = 0;
  /// Mode id to {"score", and "level" where the mode has ranks}, as the mode's board ranks them.
  ValueTable standings;
  /// The instance ids of the heroes that the player lends.
  std::vector<int32_t> lent;
  /// {"chat_type", "ago" in seconds, and "text", or "share" "hero" with "ch_hero_id" or "item" with "piece"}.
  Array<Value> chat;

  const std::string& Key() const;
  /// The line-up that the player fights the mode with; null where it has none.
  Ref<PackZhenRong::ZhenRongDetail> LineupOf(int32_t mode) const;
  /// The "score" of its standing in the mode; 0 where it has none.
  int32_t ScoreIn(int32_t mode) const;
  /// The heroes of the line-up of the mode, or of the campaign's where it has none, as a board's row carries them:
  /// their ids, levels and instances.
  Ref<PackWorldBoss::Heros> BoardHerosOf(int32_t mode) const;
};

/// One of "players/guilds.json". A player of the roster is in a guild only by being in its `members`.
struct SampleGuild {
  int32_t id = 0;
  std::string name;
  int32_t flag = 0;
  int32_t level = 1;
  std::string notice;
  std::string leader;                ///< A member's key.
  std::vector<std::string> members;  ///< Keys of the roster, the leader first.
  bool direct = true;                ///< Takes a player at once, or else by application.
  int32_t grade = 0;                 ///< The arena grade needed to join; 0 for none.
  bool enable_jiren = false;         ///< The master may be succeeded.
  int32_t away_days = 0;             ///< Days since the master last logged out.
};

/// The roster in the order of their files' names.
const std::vector<OtherPlayer>& OtherPlayers();
const std::vector<SampleGuild>& SampleGuilds();
/// The guild whose members hold the key; null for none.
const SampleGuild* GuildOf(std::string_view unique_key);
/// The roster's player of that key; null for none.
const OtherPlayer* FindOtherPlayer(std::string_view unique_key);
/// The account of the player with that key, online on the session's server or of the roster; null for none.
const Account* FindPlayer(Session& session, std::string_view unique_key);

/// How the player looks to others in a mode's lists, records and fights: the character's head, frame, pin and nick,
/// `uk` its unique key, which opens its profile, and the guild it is in, or none. Empty for an account without a
/// character yet.
Ref<PackCharacter::CharacterAppearBase> AppearOf(const Account& player);

}  // namespace dravik::sandbox
