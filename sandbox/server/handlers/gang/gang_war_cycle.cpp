// The guild war's cycle: a war per guild, opened by its master and moved through its stages by the server's clock,
// the applications, the top lists and the end reward of a cycle, and the war's state as the client asks for it.

#include "data/defs/social_defs.h"
#include "platform/json/json.h"
#include "sandbox/server/game/accounts/players.h"
#include "sandbox/server/handlers/gang/gang_war.h"
#include "sandbox/server/modes/mode_reward.h"

namespace dravik::sandbox::guild_war {

// Drives each guild's war round a loop of three stages, applying, fighting and resting, on one
// GuildWar record shared by the sessions of that guild's members. CatchUp compares the clock with
// stage_end, both when a request comes in through OwnWar and when the timer set by Schedule fires,
// and steps through StartFight, EndFight and NextCycle until the end lies ahead. What belongs to a
// single player sits in GuildWarStanding, which StandingIn renews on meeting a new cycle number.
// Code that moves stage_end has to call Schedule afterwards, or the timer is left at the old time.
constexpr int32_t kApplyAfterFirstSec = 30;
constexpr int32_t kRestSec = 3600;
constexpr int32_t kAttacksPerCycle = 3;
constexpr int32_t kBuff = 1;
constexpr uint32_t kTopRankTitle = 100129;
constexpr uint32_t kTopRankIntro = 100432;
constexpr std::string_view kEnemyGuild = "Ember Court";
constexpr std::string_view kEnemyOfEnemy = "Salt Wardens";
constexpr std::string_view kTimer = "guild_war";

void MailEndReward(Session& session, const GuildWar& war);
void Schedule(Session& session, const GuildWar& war);

/// Null while the guild has never opened a war.
Ref<GuildWar> FindWar(int32_t gang_id) {
  for (const Ref<GuildWar>& war : ServerGuildWars().wars) {
    if (war->gang_id == gang_id) return war;
  }
  return nullptr;
}

// The war starts closed, at cycle 0 and with its end at 0. CatchUp leaves it alone in that state,
// and the opening handler sets a real end and moves it to cycle 1.
Ref<GuildWar> NewWar(int32_t gang_id) {
  const auto war = Make<GuildWar>([&](auto& w) {
    w.gang_id = gang_id;
    w.open = 0;
    w.cycle = 0;
    w.stage = GANG_WAR_STAGE_FOR_APPLY;
    w.stage_end = 0;
    w.enemy_id = 0;
    w.score = 0;
    w.enemy_score = 0;
    w.points = 0;
    w.reborn_gang_id = 0;
    w.last_cycle = 0;
    w.next_fight_id = 1;
  });
  ServerGuildWars().wars.Ensure().push_back(war);
  return war;
}

// The opponent is picked by title: kEnemyGuild, unless that is the asking guild itself, which then
// meets kEnemyOfEnemy. The result is null when the server's list has no guild of that title.
Ref<Guild> EnemyFor(const Guild& own) {
  const std::string_view name = own.data->title.value_or("") == kEnemyGuild ? kEnemyOfEnemy : kEnemyGuild;
  for (const Ref<Guild>& guild : ServerGuilds().guilds) {
    if (guild->data->title.value_or("") == name) return guild;
  }
  return nullptr;
}

// The stage moves on even without an opponent. If nobody applied, or EnemyFor finds no guild,
// enemy_id stays 0, no enemy side is seeded, and StateOf reports the fight as a bye.
void StartFight(Session& session, GuildWar& war) {
  war.stage = GANG_WAR_STAGE_FOR_FIGHT;
  // The new end is counted from the old end and not from the present, so a war caught up late
  // keeps its rhythm and CatchUp can pass several stages in one call.
  war.stage_end += kDay;
  const Ref<Guild> own = FindGuild(war.gang_id);
  const Ref<Guild> enemy = own && !war.applicants.empty() ? EnemyFor(*own) : nullptr;
  war.enemy_id = enemy ? enemy->data->id.value() : 0;
  if (enemy) SeedEnemySide(session, war, *own, *enemy);
}

/// The guild's top list of the cycle: its members' scores, the highest first.
Ref<GangTopRankInfo> TopOf(Session& session, const Guild& guild, int32_t score,
                           const Array<std::pair<std::string, int32_t>>& members) {
  Array<std::pair<std::string, int32_t>> ranked = members;
  ranked.Sort([](const auto& a, const auto& b) { return a.second > b.second; });
  return Make<GangTopRankInfo>([&](auto& t) {
    t.gang_id = guild.data->id;
    t.gang_title = guild.data->title.value_or("");
    t.gang_score = score;
    t.badge_id = guild.data->badge_id.value_or(1);
    int32_t rank = 0;
    for (const auto& [key, points] : ranked) {
      t.top_list.Ensure().push_back(Make<ChTopRankInfo>([&](auto& e) {
        // Ranks are running numbers, so equal scores still get different ranks: scores 20, 10 and
        // 10 are ranked 1, 2 and 3.
        e.rank_id = ++rank;
        e.appear = MemberAppear(session, key);
        e.score = points;
      }));
    }
  });
}

// Adds up the fights by attacker, for attacks made by the given guild. Two fights of one attacker
// scoring 5 and 0 give a single entry of 5; a member who made no attack has no entry and so is
// missing from the top list.
Array<std::pair<std::string, int32_t>> ScoresOf(const GuildWar& war, int32_t gang_id) {
  Array<std::pair<std::string, int32_t>> scores;
  for (const Ref<GangWarFightInfo>& fight : war.fights) {
    if (fight->attack_gang_id != gang_id) continue;
    const std::string key = fight->attacker_appear->uk.value_or("");
    int at = 0;
    while (at < scores.size() && scores[at].first != key) ++at;
    // A search that found nothing stops at the size, so the entry appended here lands exactly at
    // that index and the addition below serves old and new attackers alike.
    if (at == scores.size()) scores.push_back({key, 0});
    scores[at].second += fight->score;
  }
  return scores;
}

/// The guild's chat is told its ranking of the cycle, three values a member: rank, name, score.
void PostTopList(Session& session, const Guild& guild, const GangTopRankInfo& top) {
  std::string ranks = "[";
  for (const Ref<ChTopRankInfo>& member : top.top_list) {
    // The length is above 1 once something follows the opening bracket, which keeps a comma from
    // coming before the first member. Two members give one flat array such as [1,"A",20,2,"B",10].
    if (ranks.size() > 1) ranks += ',';
    ranks += Format("{0},", member->rank_id);
    Json::AppendText(ranks, member->appear->nick.value_or(""));
    ranks += Format(",{0}", member->score);
  }
  ranks += ']';
  PostGuildRanking(session, guild, std::move(ranks), ChatDefs::CHAT_LANGID_TYPE_GANG_WAR_TOPLIST);
}

// Takes the snapshot of the finished cycle that the reward and the rank request read later. It has
// to run before NextCycle, which drops the fights and scores the top lists are built from.
void EndFight(Session& session, GuildWar& war) {
  war.stage = GANG_WAR_STAGE_FOR_REST;
  war.stage_end += kRestSec;
  const Ref<Guild> own = FindGuild(war.gang_id);
  const Ref<Guild> enemy = FindGuild(war.enemy_id);
  war.last_cycle = war.cycle;
  war.last_top = own ? TopOf(session, *own, war.score, ScoresOf(war, war.gang_id)) : nullptr;
  war.last_enemy_top = enemy ? TopOf(session, *enemy, war.enemy_score, ScoresOf(war, war.enemy_id)) : nullptr;
  // After a bye there is no ranking to post. Testing the own guild also guards the dereference,
  // since last_top is null without it.
  if (own && war.enemy_id != 0) PostTopList(session, *own, *war.last_top);
}

// Clears what belongs to a single cycle. The snapshot of the last cycle stays for the rank
// request, and next_fight_id keeps counting, so fight ids do not repeat from one cycle to the
// next.
void NextCycle(GuildWar& war) {
  war.cycle = war.cycle + 1;
  war.stage = GANG_WAR_STAGE_FOR_APPLY;
  war.stage_end += kDay;
  war.enemy_id = 0;
  war.score = 0;
  war.enemy_score = 0;
  war.points = 0;
  war.reborn_gang_id = 0;
  war.applicants = nullptr;
  war.own_occupy = nullptr;
  war.enemy_occupy = nullptr;
  war.fights = nullptr;
}

// Renews the player's standing lazily, the first time it is asked for in a cycle, so nothing has
// to visit the players when a cycle starts. Read per-cycle values through here, or they may be
// those of an earlier cycle. The auto_apply choice and rewarded_cycle are left as they are,
// because they outlast a cycle.
GuildWarStanding& StandingIn(Session& session, const GuildWar& war) {
  GuildWarStanding& standing = GuildWarStandingOf(session);
  if (standing.cycle != war.cycle) {
    standing.cycle = war.cycle;
    standing.attacks = kAttacksPerCycle;
    standing.used_heroes = nullptr;
    standing.score = 0;
    standing.points = 0;
    standing.chest_taken = false;
    standing.attacking = 0;
  }
  return standing;
}

bool Applied(const GuildWar& war, std::string_view key) {
  return std::ranges::any_of(war.applicants, [&](const std::string& each) { return each == key; });
}

// Applying twice has no further effect. The caller must have checked that the war is in its
// applying stage, and must call Schedule afterwards because the end may have moved.
void Apply(Session& session, GuildWar& war, const Guild& guild) {
  const std::string key = OwnKey(session);
  if (Applied(war, key)) return;
  // The first application cuts the stage short but cannot lengthen it: with 1000 seconds left the
  // end moves to 30 seconds from now, with 10 left it stays. Later applicants do not shift it.
  if (war.applicants.empty()) war.stage_end = std::min<int32_t>(war.stage_end, ServerTimeSec() + kApplyAfterFirstSec);
  war.applicants.Ensure().push_back(key);
  // Taken after the push, so own strongholds are numbered from 1. An applicant for whom
  // StrongholdOf gives null still counts as applied and leaves a gap in the numbers.
  const int32_t id = war.applicants.size();
  if (const auto stronghold = StrongholdOf(session, guild, key, id)) war.own_occupy.Ensure().push_back(stronghold);
}

/// Moves the war through every stage whose end has passed, and gives the player the end reward of a fight that ended.
void CatchUp(Session& session, GuildWar& war) {
  if (war.open == 0) return;
  // Every pass moves the war one stage on, so a long absence is made up stage by stage, with each
  // stage's effects carried out in order.
  while (ServerTimeSec() >= war.stage_end) {
    if (war.stage == GANG_WAR_STAGE_FOR_APPLY) {
      StartFight(session, war);
    } else if (war.stage == GANG_WAR_STAGE_FOR_FIGHT) {
      EndFight(session, war);
    } else {
      NextCycle(war);
      if (const Ref<Guild> guild = FindGuild(war.gang_id); guild && GuildWarStandingOf(session).auto_apply == 1) {
        Apply(session, war, *guild);
      }
    }
  }
  // This stands outside the loop because the war is shared: another member's session may have
  // ended the fight already, and this player still has to get the reward. A last_cycle of 0 means
  // that no fight has ended yet.
  if (war.last_cycle != 0) MailEndReward(session, war);
  Schedule(session, war);
}

void Schedule(Session& session, const GuildWar& war) {
  const int32_t gang_id = war.gang_id;
  // The end is widened to 64 bits before it is multiplied, as seconds since the epoch turned into
  // milliseconds overflow 32 bits. The callback holds the guild's id and looks the war up again
  // when it fires.
  session.At(kTimer, int64_t{war.stage_end} * 1000, [gang_id](Session& player) {
    if (const Ref<GuildWar> due = FindWar(gang_id)) CatchUp(player, *due);
  });
}

// Gives the player's war already brought up to the present, so a stage read from the result is
// current. It is null without a guild, or without a war when none is to be made.
Ref<GuildWar> OwnWar(Session& session, bool make) {
  const Ref<Guild> guild = OwnGuild(session);
  if (!guild) return nullptr;
  Ref<GuildWar> war = FindWar(guild->data->id);
  if (!war && make) war = NewWar(guild->data->id);
  if (war) CatchUp(session, *war);
  return war;
}

void MailEndReward(Session& session, const GuildWar& war) {
  GuildWarStanding& standing = GuildWarStandingOf(session);
  const std::string key = OwnKey(session);
  if (standing.rewarded_cycle >= war.last_cycle || war.enemy_id == 0) return;
  if (!war.last_top || !Applied(war, key)) return;
  // Marking the cycle before mailing is what limits the reward to one per cycle, since CatchUp
  // comes here on every call once a fight has ended.
  standing.rewarded_cycle = war.last_cycle;
  const int32_t own = war.last_top ? war.last_top->gang_score.value() : 0;
  const int32_t enemy = war.last_enemy_top ? war.last_enemy_top->gang_score.value() : 0;
  // The first item's count follows the result: 30 against 20 gives 3, 20 against 20 gives 2, and
  // 10 against 20 gives 1. A missing enemy list counts as a score of 0.
  const int32_t stars = own > enemy ? 3 : own == enemy ? 2 : 1;
  MailModeReward(session, {.module_id = RewardDefs::REWARD_FROM_MODULE_ID_GANG_WAR_TOP_RANK,
                           .title_id = kTopRankTitle,
                           .intro_id = kTopRankIntro,
                           .vars = {std::to_string(war.last_cycle), std::to_string(war.gang_id)},
                           .items = {{21010114, stars}, {21010107, 5}}});
}

// Both pointers may be null: a player without a guild, or a guild without a war, gets zeros and
// the applying stage instead of a refusal.
Ref<B2C_GANG_WAR_ENTER_INFO> StateOf(Session& session, const Guild* guild, const GuildWar* war) {
  const std::string key = OwnKey(session);
  return Make<B2C_GANG_WAR_ENTER_INFO>([&](auto& r) {
    const bool open = war && war->open != 0;
    GuildWarStanding* standing = war ? &StandingIn(session, *war) : nullptr;
    r.stage = war ? war->stage.value() : GANG_WAR_STAGE_FOR_APPLY;
    r.open = open ? 1 : 0;
    if (guild) {
      r.own_gang = Make<GangWarScoreInfo>([&](auto& g) {
        g.gang_title = guild->data->title.value_or("");
        g.gang_score = war ? war->score.value() : 0;
        g.badge_id = guild->data->badge_id.value_or(1);
        g.gang_id = guild->data->id;
        g.gang_point = war ? war->points.value() : 0;
      });
      int32_t prestige = 0;
      if (const auto& p = guild->data->prestige) {
        prestige = p->arena_score.value_or(0) + p->gang_boss_score.value_or(0) + p->gang_war_score.value_or(0);
      }
      r.prestige = prestige;
    } else {
      r.prestige = 0;
    }
    // The opponent is withheld while applications run, and after a bye there is none to show.
    const Ref<Guild> enemy = war && war->stage != GANG_WAR_STAGE_FOR_APPLY ? FindGuild(war->enemy_id) : nullptr;
    if (enemy) {
      r.enemy_gang = Make<GangWarScoreInfo>([&](auto& g) {
        g.gang_title = enemy->data->title.value_or("");
        g.gang_score = war->enemy_score;
        g.badge_id = enemy->data->badge_id.value_or(1);
        g.gang_id = enemy->data->id;
        g.gang_point = 0;
      });
    }
    r.time = war ? war->stage_end.value() : 0;
    r.apply_num = war && war->applicants ? war->applicants.size() : 0;
    r.effect = 0;
    r.is_apply = war && Applied(*war, key) ? 1 : 0;
    r.is_auto_auto_apply = GuildWarStandingOf(session).auto_apply;
    r.buff_id = kBuff;
    r.own_ch_point = standing ? standing->points.value() : 0;
    r.attack_num = standing ? standing->attacks.value() : 0;
    // Two conditions of different owners meet here: the points are the guild's, while the chest is
    // marked as taken per player.
    r.can_get_award =
        static_cast<uint8_t>(war && war->points >= GET_BOX_AWARD_MIN_POINT && standing && !standing->chest_taken);
    r.war_status = !open                                                          ? GANG_WAR_STATUS_CLOSE
                   : war->stage == GANG_WAR_STAGE_FOR_FIGHT && war->enemy_id == 0 ? GANG_WAR_STATUS_BYE
                                                                                  : GANG_WAR_STATUS_OPEN;
    r.show_auto_apply = 1;
    r.own_ch_score = standing ? standing->score.value() : 0;
    r.vaild_num = r.apply_num;
    r.cycle = war ? war->cycle.value() : 0;
  });
}

void SendState(Session& session) {
  const Ref<Guild> guild = OwnGuild(session);
  const Ref<GuildWar> war = OwnWar(session);
  session.Send(StateOf(session, guild.get(), war.get()));
}

HANDLE(C2B_GANG_WAR_ENTER_INFO) { SendState(session); }

HANDLE(C2B_GANG_WAR_OPEN) {
  if (!OwnGuildOrRefuse<B2C_GANG_WAR_OPEN>(session, "the opening of the war", kJobMaster)) return;
  const Ref<GuildWar> war = OwnWar(session, true);
  // Opening a war that is already open changes nothing and is still answered as a success.
  if (war->open == 0) {
    war->open = 1;
    // NextCycle adds a day to the old end, so that end must first be set to now. A new war has 0
    // there and a reopened one a stale time, and CatchUp would race through stages to make up the
    // difference.
    war->stage_end = ServerTimeSec();
    NextCycle(*war);
    Schedule(session, *war);
  }
  session.Send(Make<B2C_GANG_WAR_OPEN>([](auto& r) { r.error_id = 0; }));
  SendState(session);
}

HANDLE(C2M_GANG_WAR_APPLY) {
  const Ref<Guild> guild = OwnGuild(session);
  const Ref<GuildWar> war = OwnWar(session);
  if (!guild || !war || war->open == 0 || war->stage != GANG_WAR_STAGE_FOR_APPLY) {
    SendState(session);  // The state that refused it goes first, as an application's does.
    return Refuse<M2C_GANG_WAR_APPLY>(session, ErrorRow::GuildWarNotApplying, "an application outside its stage");
  }
  Apply(session, *war, *guild);
  Schedule(session, *war);
  SendState(session);
  session.Send(Make<M2C_GANG_WAR_APPLY>([](auto& r) { r.error_id = 0; }));
}

HANDLE(C2B_GANG_WAR_AUTO_APPLY) {
  // The choice is read when a CatchUp in this player's session begins a new cycle; it does not
  // enter the player for a cycle already taking applications.
  GuildWarStandingOf(session).auto_apply = request->type == GANG_WAR_AUTO_APPLY_OPEN ? 1 : 0;
  session.Send(Make<B2C_GANG_WAR_AUTO_APPLY>([](auto& r) { r.error_id = 0; }));
  SendState(session);
}

HANDLE(C2B_GANG_WAR_QUIT) {
  if (!OwnGuildOrRefuse<B2C_GANG_WAR_QUIT>(session, "the quitting of the war", kJobMaster)) return;
  const Ref<GuildWar> war = OwnWar(session);
  if (!war) return Refuse<B2C_GANG_WAR_QUIT>(session, ErrorRow::GuildWarNotEntered, "the quitting of no war");
  // The stage and lists stay as they were. CatchUp returns early on a closed war, so a timer still
  // pending does nothing and sets no successor.
  war->open = 0;
  session.Send(Make<B2C_GANG_WAR_QUIT>([](auto& r) { r.error_id = 0; }));
  SendState(session);
}

HANDLE(C2B_GANG_WAR_RANK) {
  const Ref<GuildWar> war = FindWar(request->gang_id);
  // One finished cycle is kept per war, so a request for an older one is refused, as is one made
  // before the first fight has ended.
  if (!war || war->last_cycle != request->cycle || !war->last_top) {
    return Refuse(session, Format("the top lists of cycle {0} of guild {1}", request->cycle, request->gang_id));
  }
  session.Send(Make<B2C_GANG_WAR_RANK>([&](auto& r) {
    r.my_top_list = war->last_top;
    r.enemy_top_list = war->last_enemy_top;
  }));
}

}  // namespace dravik::sandbox::guild_war

namespace dravik::sandbox {

void GuildWarStanding::Seed(Session& /*session*/, GuildWarStanding& standing) {
  // No opened war has cycle 0, so the first StandingIn in a running war sees a difference and
  // hands out the attacks.
  standing.cycle = 0;
  standing.attacks = 0;
  standing.score = 0;
  standing.points = 0;
  standing.chest_taken = false;
  standing.auto_apply = 0;
  standing.attacking = 0;
  standing.rewarded_cycle = 0;
}

}  // namespace dravik::sandbox

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_SANDBOX_GUILD_WAR_RECORDS);
