#pragma once

// The guild war: a war per guild, which its master opens, moved through its stages by the server's clock. Stand-ins of
// their own: the applications end 30 seconds after a cycle's first (a day without one); the fight runs a day against
// "Ember Court" ("Salt Wardens" for Ember Court), or as a bye without applicants; the rest an hour, and the next
// cycle opens at once. A player has 3 attacks a cycle. A won attack scores 500, takes a third of the defender's
// health and 5 chest points, and the third fells the stronghold for 600 seconds; a lost one scores nothing. A side
// that has fallen whole rises again at once. The enemy's sample strongholds begin one fallen, one under attack and one
// locked by sample players.

#include "data/defs/common_defs.h"
#include "data/defs/gang_defs.h"
#include "features/gang/gang_messages.h"
#include "features/gangwar/gangwar_messages.h"
#include "features/hero/hero_messages.h"
#include "net/records/character.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/gang/guild_war.h"
#include "sandbox/server/gang/guilds.h"

namespace dravik::sandbox::guild_war {

using namespace PackGangWar;
using namespace GangWarDefs;

constexpr int32_t kWinScore = GANG_WAR_OCCUPY_SCORE / 3;
constexpr int32_t kHitPer = 3334;  ///< A third of full health, in 1/10000; three take it all.

// The war's cycle (gang_war_cycle.cpp).
/// The player's guild's war as it stands now; null outside a guild.
Ref<GuildWar> OwnWar(Session& session, bool make = false);
/// The player's counts, begun afresh for a new cycle.
GuildWarStanding& StandingIn(Session& session, const GuildWar& war);
void SendState(Session& session);
/// The attackers' scores of one guild, from the fights.
Array<std::pair<std::string, int32_t>> ScoresOf(const GuildWar& war, int32_t gang_id);

// The strongholds (gang_war_strongholds.cpp).
std::string NickOf(std::string_view key, Session& session);
/// The member's look; one whom the server does not know now shows its key and guild alone.
Ref<PackCharacter::CharacterAppearBase> MemberAppear(Session& session, std::string_view key);
/// The line-up that the player defends or attacks with, as the editor saved it for the mode: the one set for the mode,
/// else the mode's own; five heroes, the roster's first filling the places it leaves empty.
Array<Ref<PackHero::HeroDetail>> HeroesFor(const Account& account, int32_t mode);
/// The member's stronghold, its heroes at full health; null for a player the server does not know.
Ref<OccupyInfo> StrongholdOf(Session& session, const Guild& guild, std::string_view key, int32_t id);
Ref<GangWarFightInfo> NewFight(Session& session, GuildWar& war, std::string_view attacker, int32_t attack_gang,
                               std::string_view defender, int32_t defend_gang, int32_t score);
/// The sample enemy's first strongholds as the war finds them, and the fights that brought them there.
void SeedEnemySide(Session& session, GuildWar& war, const Guild& own, const Guild& enemy);
/// Brings back the strongholds whose time down has passed.
void Revive(GuildWar& war);
Ref<OccupyInfo> FindStronghold(const Repeated<OccupyInfo>& side, int32_t id);
bool AllFallen(const Repeated<OccupyInfo>& side);
/// A side that has fallen whole rises again at once, which the next strongholds' answer tells.
void RebornIfFallen(GuildWar& war, Repeated<OccupyInfo>& side, int32_t gang_id);

}  // namespace dravik::sandbox::guild_war
