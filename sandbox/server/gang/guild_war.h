#pragma once

// The guilds' wars, which every player of the server shares with the guilds: a war per guild that has opened one,
// moved through its stages by the server's clock, and what each player has of the war that the guild's card does not
// say. The war of a guild is the handlers' of handlers/gang/gang_war.h.

#include "base/records/record_tables.h"
#include "sandbox/server/game/session.h"

namespace dravik::PackGangWar {
struct GangWarFightInfo;
struct GangTopRankInfo;
struct OccupyInfo;
}  // namespace dravik::PackGangWar

namespace dravik::sandbox {

/// One guild's war: its cycle and stage, its enemy and both sides' strongholds, scores and fights.
struct GuildWar : IPBData {
  RECORD(GuildWar);
  FIELD(1, Required<int32_t>, gang_id);
  FIELD(2, Required<int32_t>, cycle);
  FIELD(3, Required<int32_t>, stage);      ///< `GANG_WAR_STAGE_FOR_*`.
  FIELD(4, Required<int32_t>, stage_end);  ///< Server seconds.
  FIELD(5, Required<int32_t>, enemy_id);   ///< The guild fought in stage 2; 0 for a bye.
  FIELD(6, Required<int32_t>, score);
  FIELD(7, Required<int32_t>, enemy_score);
  FIELD(8, Required<int32_t>, points);          ///< The guild's points toward the point chest.
  FIELD(9, Repeated<std::string>, applicants);  ///< Keys, in the order they applied.
  FIELD(10, Repeated<PackGangWar::OccupyInfo>, own_occupy);
  FIELD(11, Repeated<PackGangWar::OccupyInfo>, enemy_occupy);
  FIELD(12, Repeated<PackGangWar::GangWarFightInfo>, fights);
  /// A side that fell whole and rose again, which the next strongholds' answer names; 0 for none.
  FIELD(13, Required<int32_t>, reborn_gang_id);
  /// The finished cycle's top lists, the own guild's and the enemy's, which the result window asks for.
  FIELD(15, Ref<PackGangWar::GangTopRankInfo>, last_top);
  FIELD(16, Ref<PackGangWar::GangTopRankInfo>, last_enemy_top);
  FIELD(17, Required<int32_t>, last_cycle);  ///< The cycle that `last_top` is of; 0 before the first end.
  FIELD(18, Required<int32_t>, next_fight_id);
  FIELD(19, Required<int32_t>, open);  ///< 1 from the master's opening until the guild quits.
};

/// Every guild's war.
struct GuildWars : IPBData {
  RECORD(GuildWars);
  FIELD(1, Repeated<GuildWar>, wars);

  static void Seed(GuildWars& wars) {}
};

/// What a player has of the war: counted per cycle, and started afresh when the guild's cycle moves on.
struct GuildWarStanding : IPBData {
  RECORD(GuildWarStanding);
  FIELD(1, Required<int32_t>, cycle);    ///< The cycle that the counts below are of.
  FIELD(2, Required<int32_t>, attacks);  ///< Left.
  FIELD(3, Repeated<int32_t>, used_heroes);
  FIELD(4, Required<int32_t>, score);
  FIELD(5, Required<int32_t>, points);  ///< The player's share of the guild's chest points.
  FIELD(6, Required<bool>, chest_taken);
  FIELD(7, Required<int32_t>, auto_apply);      ///< 1 while the player applies by itself each cycle.
  FIELD(8, Required<int32_t>, attacking);       ///< The stronghold of the war battle under way, or 0.
  FIELD(9, Required<int32_t>, rewarded_cycle);  ///< The last cycle whose end reward was mailed.

  static void Seed(Session& session, GuildWarStanding& standing);
};

inline GuildWars& ServerGuildWars() { return ServerSubjectOf<GuildWars>(); }
inline GuildWarStanding& GuildWarStandingOf(Session& session) { return SubjectOf<GuildWarStanding>(session); }

}  // namespace dravik::sandbox

// clang-format off
#define DRAVIK_SANDBOX_GUILD_WAR_RECORDS(R) \
  R(dravik::sandbox::GuildWar)              \
  R(dravik::sandbox::GuildWars)             \
  R(dravik::sandbox::GuildWarStanding)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_SANDBOX_GUILD_WAR_RECORDS);
