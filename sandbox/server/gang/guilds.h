#pragma once

// The server's guilds, which every player of the server shares: two players who meet in one see each other. They are
// seeded once from the sample guilds of "players/guilds.json", with the roster's players as their members.

#include "base/records/record_tables.h"
#include "sandbox/server/game/error_rows.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/session.h"

namespace dravik::PackCharacter {
struct CharacterAppearBase;
}
namespace dravik::PackGang {
struct GangData;
struct GangMemberData;
}  // namespace dravik::PackGang
namespace dravik::PackGangBoss {
struct GangBossBase;
struct gangBossInfo;
struct gangBossToplistItem;
}  // namespace dravik::PackGangBoss
namespace dravik::PackGangBossNew {
struct GangBossBase;
struct gangBossToplistItem;
}  // namespace dravik::PackGangBossNew
namespace dravik::PackWorldBoss {
struct Heros;
}
namespace dravik::PackWorldBossActive {
struct WorldBossHarm;
}

namespace dravik::sandbox {

struct Account;

/// A line of the new boss's fight reports, numbered from the guild's first: the number is what a report's request
/// sends back, so that each line reaches each member once.
struct GuildBossLine : IPBData {
  RECORD(GuildBossLine);
  FIELD(1, Required<int32_t>, number);
  FIELD(2, Required<Ref<PackWorldBossActive::WorldBossHarm>>, harm);
};

/// One guild: its card whole, and both of its bosses.
struct Guild : IPBData {
  RECORD(Guild);
  /// The members by key with their jobs, the open applications, and every setting, as the card carries them.
  FIELD(1, Required<Ref<PackGang::GangData>>, data);
  FIELD(2, Ref<PackGangBoss::GangBossBase>, old_boss);  ///< Null until its first state.
  FIELD(3, Repeated<PackGangBoss::gangBossInfo>, old_monsters);
  FIELD(4, Repeated<PackGangBoss::gangBossToplistItem>, old_ranking);
  FIELD(5, Ref<PackGangBossNew::GangBossBase>, new_boss);  ///< Null until its first state.
  FIELD(6, Repeated<PackGangBossNew::gangBossToplistItem>, new_ranking);
  FIELD(7, Required<int32_t>, new_kills);         ///< The new bosses killed; every third comes rare.
  FIELD(8, Repeated<std::string>, new_fighters);  ///< The members who fought the current new boss.
  FIELD(9, Repeated<GuildBossLine>, new_lines);   ///< The current new boss's last fights, oldest first.
  FIELD(10, Optional<int32_t>, new_line_count);   ///< The lines ever numbered, across the bosses; absent is 0.
};

/// Every guild of the server, and the next id that a founding takes.
struct Guilds : IPBData {
  RECORD(Guilds);
  FIELD(1, Repeated<Guild>, guilds);
  FIELD(2, Required<int32_t>, next_id);

  /// The sample guilds, with the roster's players as their members.
  static void Seed(Guilds& guilds);
};

/// What a player has of the guilds besides a membership, which the guilds' members say.
struct GuildStanding : IPBData {
  RECORD(GuildStanding);
  FIELD(1, IntHash<int32_t>, free_cmds);        ///< Free commands left today, by type.
  FIELD(2, Required<bool>, recommended);        ///< The recommendation came once.
  FIELD(3, Required<bool>, new_join);           ///< Joined since the new boss's last state.
  FIELD(4, Required<int32_t>, old_boss_times);  ///< The old boss's challenges left this period.
  FIELD(5, Required<int32_t>, fighting);        ///< The sort of the boss's scene whose battle is under way, or 0.
  FIELD(6, Required<int32_t>, evaluate);        ///< The grade against the current new boss, 0 before a battle.
  /// The guild whose master the player applied to succeed, and when the succession falls due; absent for none.
  FIELD(7, Optional<int32_t>, succession_guild);
  FIELD(8, Optional<int32_t>, succession_due);
  /// The end of the old boss's period whose challenges `old_boss_times` counts; absent is the current one.
  FIELD(9, Optional<int32_t>, old_boss_period);
  /// The heroes of the player's last battle against the new boss, which the player's row of its ranking shows.
  FIELD(10, Ref<PackWorldBoss::Heros>, new_boss_heroes);

  static void Seed(Session& session, GuildStanding& standing);
};

/// The free commands of each type, to the guild and to the world, that a member has each day.
inline constexpr int32_t kFreeGuildCommands = 3;

/// A member's jobs, each allowed what those below it are: 4 leads the guild.
inline constexpr int32_t kJobMember = 1;
inline constexpr int32_t kJobFollower = 2;
inline constexpr int32_t kJobDeputy = 3;
inline constexpr int32_t kJobMaster = 4;

/// The server's guilds, seeded at their first use, and kept with the players.
inline Guilds& ServerGuilds() { return ServerSubjectOf<Guilds>(); }
/// Null for none.
Ref<Guild> FindGuild(int32_t id);
Ref<Guild> GuildOfMember(std::string_view unique_key);
Ref<PackGang::GangMemberData> MemberOf(const Guild& guild, std::string_view unique_key);
/// The member's job in the guild; 0 for one who is not in it.
int32_t JobOf(const Guild& guild, std::string_view unique_key);

/// The guild that the player is in; null for none.
Ref<Guild> OwnGuild(Session& session);
/// What a guild's request takes of the player.
struct GuildNeeds {
  int32_t lowest_job = kJobMember;  ///< The job that it takes at least.
  bool answered = true;             ///< A refusal sends its row's error; else nothing, as the boss's polls.
};
/// Why the player may not make the request: not in a guild, or of a lower job. None where it may.
Optional<ErrorRow> GuildRefusalOf(Session& session, const Ref<Guild>& guild, int32_t lowest_job);
/// The player's own guild, where the player may make the request (`what`); else null, having refused it through
/// `Refuse` with the row that says why, `NotInTheGuild` or `GuildJobTooLow`. A handler returns at once on null:
///
///     const Ref<Guild> guild = OwnGuildOrRefuse(session, "a kick", {.lowest_job = kJobFollower});
///     if (!guild) return;
Ref<Guild> OwnGuildOrRefuse(Session& session, std::string_view what, GuildNeeds needs = {});
/// The same where the feature's server refuses with its own reply, whose `error_id` carries the row.
template <ServerMessage Reply>
Ref<Guild> OwnGuildOrRefuse(Session& session, std::string_view what, int32_t lowest_job = kJobMember) {
  const Ref<Guild> guild = OwnGuild(session);
  if (const Optional<ErrorRow> row = GuildRefusalOf(session, guild, lowest_job)) {
    Refuse<Reply>(session, *row, what);
    return nullptr;
  }
  return guild;
}
/// The player's own entry, as the guild lists it.
Ref<PackGang::GangMemberData> NewMember(const Account& player, int32_t job);
/// Sets the guild's fields of an appearance from the guild that the player is in, or clears them.
void FillGuildAppear(PackCharacter::CharacterAppearBase& appear, std::string_view unique_key);
/// Every online player of the server who is a member of the guild.
void ForEachOnlineMember(Session& session, const Guild& guild, const std::function<void(Session&)>& action);
/// Tells the guild's chat a ranking of one of its modes, as a post of the server: `values` a JSON array of plain
/// values, which the client reads by the post's `langid_type`.
void PostGuildRanking(Session& session, const Guild& guild, std::string values, int32_t langid_type);

/// The old boss's state, which follows each member's own guild (handlers/gang/gang_boss.cpp).
void SendOldBossState(Session& session, Guild& guild);
/// The new boss's tickets used from the bag: each gives back one attempt of the boss's counter, up to its store.
void UseGuildBossTickets(Session& session, int32_t count);

inline GuildStanding& GuildStandingOf(Session& session) { return SubjectOf<GuildStanding>(session); }

}  // namespace dravik::sandbox

// clang-format off
#define DRAVIK_SANDBOX_GUILDS_RECORDS(R) \
  R(dravik::sandbox::GuildBossLine)      \
  R(dravik::sandbox::Guild)              \
  R(dravik::sandbox::Guilds)             \
  R(dravik::sandbox::GuildStanding)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_SANDBOX_GUILDS_RECORDS);
