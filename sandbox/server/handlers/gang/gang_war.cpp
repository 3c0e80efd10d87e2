// The guild war: a war per guild, which its master opens, moved through its stages by the server's clock. Stand-ins of
// their own: the applications end 30 seconds after a cycle's first (a day without one); the fight runs a day against
// "Ember Court" ("Salt Wardens" for Ember Court), or as a bye without applicants; the rest an hour, and the next
// cycle opens at once. A player has 3 attacks a cycle. A won attack scores 500, takes a third of the defender's
// health and 5 chest points, and the third fells the stronghold for 600 seconds; a lost one scores nothing. A side
// that has fallen whole rises again at once. The enemy's sample strongholds begin one fallen, one under attack and one
// locked by sample players.

#include <charconv>

#include "battle/protocol/fight_messages.h"
#include "data/defs/common_defs.h"
#include "data/defs/gang_defs.h"
#include "data/defs/social_defs.h"
#include "data/entity/mode.h"
#include "features/boss/world/world_boss_messages.h"
#include "features/chat/chat_messages.h"
#include "features/gang/gang_messages.h"
#include "features/gangwar/gangwar_messages.h"
#include "features/hero/hero_messages.h"
#include "features/lineup/zhenrong_messages.h"
#include "net/records/ch_equip.h"
#include "net/records/character.h"
#include "platform/json/json.h"
#include "sandbox/server/campaign/fights.h"
#include "sandbox/server/chat_log.h"
#include "sandbox/server/game/account.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/mode_fight.h"
#include "sandbox/server/game/players.h"
#include "sandbox/server/game/sample_tables.h"
#include "sandbox/server/gang/guild_war.h"
#include "sandbox/server/gang/guilds.h"
#include "sandbox/server/modes/mode_reward.h"

namespace dravik::sandbox {

using namespace PackGangWar;
using namespace GangWarDefs;

namespace {

constexpr int32_t kWarScene = 20003;
// The constants ending in Sec are in seconds, since they are added to ServerTimeSec() values.
// Schedule is the one place here that turns such a time into milliseconds.
constexpr int32_t kApplyAfterFirstSec = 30;
constexpr int32_t kRestSec = 3600;
// StandingIn hands these out when it first meets a new cycle, and the finish of a fight takes one
// away. Starting a fight checks the count but leaves it as it is.
constexpr int32_t kAttacksPerCycle = 3;
// Three won attacks fell a stronghold, so a third each adds up to the whole occupation score: 500
// three times is 1500. This division and kHitPer both rest on three hits, so a change to the
// number of hits must touch both. Integer division would drop a remainder if the occupation score
// were no multiple of three.
constexpr int32_t kWinScore = GANG_WAR_OCCUPY_SCORE / 3;
constexpr int32_t kWinPoints = 5;
constexpr int32_t kHitPer = 3334;  ///< A third of full health, in 1/10000; three take it all.
constexpr int32_t kFallenSec = 600;
constexpr int32_t kSampleFallenSec = 300;
constexpr int32_t kHeroesPerStronghold = 5;
constexpr int32_t kWarJobMaster = 4;
constexpr int32_t kBuff = 1;
constexpr int32_t kChestRow = 18;
constexpr int32_t kErrorRefused = 1;
constexpr int32_t kErrorNotApplying = 2;
constexpr uint32_t kTopRankTitle = 100129;
constexpr uint32_t kTopRankIntro = 100432;
constexpr std::string_view kEnemyGuild = "Ember Court";
constexpr std::string_view kEnemyOfEnemy = "Salt Wardens";
/// The roster's players who have felled, attack and hold the lock of the sample enemy's first strongholds.
constexpr std::string_view kSampleKiller = "sample-quill";
constexpr std::string_view kSampleAttacker = "sample-rowan";
constexpr std::string_view kSampleLocker = "sample-nessa";
constexpr std::string_view kTimer = "guild_war";

// The key that members, applicants, locks and fight records are all compared by. A session without
// a character yields an empty text instead of failing, so callers need no null check.
std::string WarOwnKey(Session& session) {
  const Ref<PackCharacter::Character>& character = AccountOf(session).character;
  return character ? character->unique_key.value_or("") : "";
}

Ref<Guild> OwnGuild(Session& session) { return GuildOfMember(WarOwnKey(session)); }

// A key that is not in the guild gives 0, the same as a member without a job, so IsMaster can
// compare the answer without first testing membership.
int32_t JobIn(const Guild& guild, std::string_view key) {
  const Ref<PackGang::GangMemberData> member = MemberOf(guild, key);
  return member ? member->gang_job.value_or(0) : 0;
}

/// Null while the guild has never opened a war.
Ref<GuildWar> FindWar(int32_t gang_id) {
  for (const Ref<GuildWar>& war : ServerGuildWars().wars) {
    if (war->gang_id == gang_id) return war;
  }
  return nullptr;
}

// The new war is closed and at cycle 0, and it joins the server's shared list at once, so FindWar
// finds it for the other members too. Opening it moves it to cycle 1. Fight ids start at 1 here,
// and NextCycle leaves that counter alone, so the ids keep rising over the cycles of one war.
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

const OtherPlayer* Sample(std::string_view key) { return FindOtherPlayer(key); }
// A player the server cannot find is shown by the key itself, so a record still names somebody. A
// known character without a nick gives an empty name.
std::string NickOf(std::string_view key, Session& session) {
  const Account* player = FindPlayer(session, key);
  return player && player->character ? player->character->nick.value_or("") : std::string(key);
}

// A result comes back even for an unknown player, then carrying little more than the key. The key
// and the guild's part are written after the copy, because the copy's result replaces the record
// made before it.
Ref<PackCharacter::CharacterAppearBase> AppearOf(Session& session, std::string_view key) {
  const Account* player = FindPlayer(session, key);
  auto appear = New<PackCharacter::CharacterAppearBase>();
  if (player && player->character) appear = ConvertUtils::CopyProbufFields(player->character, appear);
  appear->uk = std::string(key);
  FillGuildAppear(*appear, key);
  return appear;
}

/// The line-up that the player defends or attacks with, as the editor saved it for the mode: the one set for the mode,
/// else the mode's own; five heroes, the roster's first filling the places it leaves empty.
Array<Ref<PackHero::HeroDetail>> HeroesFor(const Account& account, int32_t mode) {
  // A 0 means that no set was chosen for this mode, and the line-up numbered mode + 91 is looked
  // for instead. If that is not found either, the list starts empty and the loop below fills it
  // from the roster.
  const int32_t set = account.attack_zhenrong ? account.attack_zhenrong->Get(mode, 0) : 0;
  const auto lineup = FindLineup(account, set != 0 ? set : mode + 91);
  Array<Ref<PackHero::HeroDetail>> heroes = lineup ? HeroesOf(account, *lineup) : Array<Ref<PackHero::HeroDetail>>{};
  for (const Ref<PackHero::HeroDetail>& hero : account.heroes) {
    // The size is tested before a hero is added, so a full line-up gets no more. A saved line-up
    // of three takes the first two roster heroes not yet in it. A player who owns fewer than five
    // heroes ends up with fewer.
    if (heroes.size() >= kHeroesPerStronghold) break;
    // Compared by ch_hero_id, the same id by which strongholds, fight results and the used-hero
    // list tell a player's heroes apart. Without this test a hero already placed would be added a
    // second time.
    if (std::ranges::none_of(heroes, [&](const auto& taken) { return taken->ch_hero_id == hero->ch_hero_id; })) {
      heroes.push_back(hero);
    }
  }
  return heroes;
}

int32_t PowerOf(const Array<Ref<PackHero::HeroDetail>>& heroes) {
  int32_t power = 0;
  for (const auto& hero : heroes) power += hero->fight_capacity.value_or(0);
  return power;
}

/// The member's stronghold, its heroes at full health; null for a player the server does not know.
Ref<OccupyInfo> StrongholdOf(Session& session, const Guild& guild, std::string_view key, int32_t id) {
  const Account* player = FindPlayer(session, key);
  if (!player || !player->character) return nullptr;
  const Array<Ref<PackHero::HeroDetail>> heroes = HeroesFor(*player, WanFaDefs::WANFA_SORT_ID_GANG_WAR_DEFENCE);
  return Make<OccupyInfo>([&](auto& o) {
    o.id = id;
    o.occupy_name = player->character->nick.value_or("");
    o.occupy_head_id = player->character->head_id.value_or(1);
    for (const auto& hero : heroes) {
      o.hero_hps.Ensure().push_back(Make<heroHpPer>([&](auto& h) {
        h.hero_id = hero->hero_id;
        h.hp_per = FULL_HP_PER;
        h.ch_hero_id = hero->ch_hero_id;
      }));
    }
    o.type = GANG_WAR_PK_STATUS_DEFAULT;
    o.cd = 0;
    // A player found in the sample roster is shown as offline, and anyone else as online. The
    // value is set once, when the stronghold is made.
    o.online = Sample(key) ? 0 : 1;
    o.gang_id = guild.data->id;
    o.fc = PowerOf(heroes);
    o.gang_job = JobIn(guild, key);
    o.occupy_uk = std::string(key);
  });
}

// Builds the record without adding it to war.fights; the caller does that. The finish handler
// relies on this when it counts the earlier kills. The attacker's appearance matters beyond
// display, because ScoresOf reads the attacker's key from it.
Ref<GangWarFightInfo> NewFight(Session& session, GuildWar& war, std::string_view attacker, int32_t attack_gang,
                               std::string_view defender, int32_t defend_gang, int32_t score) {
  return Make<GangWarFightInfo>([&](auto& f) {
    f.id = NextOf(war.next_fight_id);
    f.attack_name = NickOf(attacker, session);
    f.score = score;
    f.be_attack_name = NickOf(defender, session);
    f.attack_gang_id = attack_gang;
    f.be_attack_gang_id = defend_gang;
    f.attacker_appear = AppearOf(session, attacker);
    f.defender_appear = AppearOf(session, defender);
  });
}

/// The sample enemy's first strongholds as the war finds them, and the fights that brought them there.
void SeedEnemySide(Session& session, GuildWar& war, const Guild& own, const Guild& enemy) {
  const int32_t now = ServerTimeSec();
  Array<Ref<OccupyInfo>>& strongholds = war.enemy_occupy.Ensure();
  // The number is raised before use, so enemy strongholds begin at 101, while Apply numbers the
  // own side from 1. An unknown member uses up a number without getting a stronghold: if the
  // second member is unknown, the ids run 101, 103. The id is therefore not a place in the list.
  int32_t id = 100;
  for (const Ref<PackGang::GangMemberData>& member : enemy.data->arr_member) {
    if (const auto stronghold = StrongholdOf(session, enemy, member->unique_key.value_or(""), ++id))
      strongholds.push_back(stronghold);
  }
  if (strongholds.size() >= 1) {
    OccupyInfo& fallen = *strongholds[0];
    fallen.type = GANG_WAR_PK_STATUS_BE_DEAD;
    // An absolute time and not a span: Revive compares it with the clock and raises the stronghold
    // once the 300 seconds have passed.
    fallen.cd = now + kSampleFallenSec;
    fallen.killer_name = NickOf(kSampleKiller, session);
    for (const auto& hero : fallen.hero_hps) hero->hp_per = 0;
  }
  if (strongholds.size() >= 2) {
    strongholds[1]->type = GANG_WAR_PK_STATUS_BE_ATTACKED;
    strongholds[1]->attack_name = NickOf(kSampleAttacker, session);
  }
  if (strongholds.size() >= 3) {
    strongholds[2]->pre_attack_status = 1;
    strongholds[2]->pre_attack_name = NickOf(kSampleLocker, session);
    strongholds[2]->pre_attack_uk = std::string(kSampleLocker);
  }
  // What the sample's first day holds: a kill that wiped no guild out, a lost attack, and a guild wiped out before.
  const int32_t own_id = own.data->id;
  const int32_t enemy_id = enemy.data->id;
  Array<Ref<GangWarFightInfo>>& fights = war.fights.Ensure();
  if (!strongholds.empty()) {
    // Scored for the own guild in the name of a sample player. The same amount is added to
    // war.score at the end of this function, under the same condition, so the guild's total
    // matches the sum that ScoresOf takes from the fights.
    const auto kill =
        NewFight(session, war, kSampleKiller, own_id, strongholds[0]->occupy_uk.value(), enemy_id, kWinScore);
    kill->kill_order = 1;
    kill->dead_gang_id = 0;
    fights.push_back(kill);
  }
  if (enemy.data->arr_member && enemy.data->arr_member.size() >= 2) {
    // The second member is used as the attacker, hence the test for two members. Their two records
    // score 0 and 500, and enemy_score rises by the same 500, so the enemy's total agrees with its
    // fights as well.
    const std::string attacker = (*enemy.data->arr_member)[1]->unique_key.value_or("");
    fights.push_back(NewFight(session, war, attacker, enemy_id, kSampleAttacker, own_id, 0));
    const auto wiped = NewFight(session, war, attacker, enemy_id, kSampleLocker, own_id, kWinScore);
    wiped->kill_order = 2;
    wiped->dead_gang_id = own_id;
    wiped->dead_gang_title = own.data->title.value_or("");
    wiped->gang_dead_num = 1;
    wiped->replay_id = "";
    fights.push_back(wiped);
    war.enemy_score += kWinScore;
  }
  if (!strongholds.empty()) war.score += kWinScore;
}

// The guild that bears the usual enemy's name gets the other one, or it would be matched with
// itself. Null when no guild has the wanted title, which StartFight turns into a bye.
Ref<Guild> EnemyFor(const Guild& own) {
  const std::string_view name = own.data->title.value_or("") == kEnemyGuild ? kEnemyOfEnemy : kEnemyGuild;
  for (const Ref<Guild>& guild : ServerGuilds().guilds) {
    if (guild->data->title.value_or("") == name) return guild;
  }
  return nullptr;
}

void StartFight(Session& session, GuildWar& war) {
  war.stage = GANG_WAR_STAGE_FOR_FIGHT;
  // Added to the old end and not to the present time, so a war that is caught up late keeps its
  // timetable. If the applications ended at T and somebody first comes at T + 90000, the fight has
  // ended at T + 86400 and the rest at T + 90000, and the next applications run until T + 176400.
  war.stage_end += kDay;
  const Ref<Guild> own = FindGuild(war.gang_id);
  // The enemy is looked for only when somebody has applied. Otherwise enemy_id becomes 0, which
  // the rest of the code reads as a bye: StateOf reports it, EndFight posts no list and
  // MailEndReward gives nothing.
  const Ref<Guild> enemy = own && !war.applicants.empty() ? EnemyFor(*own) : nullptr;
  war.enemy_id = enemy ? enemy->data->id.value() : 0;
  if (enemy) SeedEnemySide(session, war, *own, *enemy);
}

/// The guild's top list of the cycle: its members' scores, the highest first.
Ref<GangTopRankInfo> TopOf(Session& session, const Guild& guild, int32_t score,
                           const Array<std::pair<std::string, int32_t>>& members) {
  // A copy is sorted, as the caller's list is const. Equal scores still get different ranks, since
  // the rank rises with each entry: 1000, 500 and 500 become ranks 1, 2 and 3.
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
        e.rank_id = ++rank;
        e.appear = AppearOf(session, key);
        e.score = points;
      }));
    }
  });
}

/// The attackers' scores of one guild, from the fights.
Array<std::pair<std::string, int32_t>> ScoresOf(const GuildWar& war, int32_t gang_id) {
  Array<std::pair<std::string, int32_t>> scores;
  for (const Ref<GangWarFightInfo>& fight : war.fights) {
    if (fight->attack_gang_id != gang_id) continue;
    const std::string key = fight->attacker_appear->uk.value_or("");
    int at = 0;
    while (at < scores.size() && scores[at].first != key) ++at;
    if (at == scores.size()) scores.push_back({key, 0});
    scores[at].second += fight->score;
  }
  return scores;
}

/// The guild's chat is told its ranking of the cycle, three values a member: rank, name, score.
void PostTopList(Session& session, const Guild& guild, const GangTopRankInfo& top) {
  std::string ranks = "[";
  for (const Ref<ChTopRankInfo>& member : top.top_list) {
    // Only the opening bracket is there before the first member, so a length above 1 means that
    // something precedes this entry. Two members give six values in one flat list: 1, name, 1000,
    // 2, name, 500. No members give an empty list.
    if (ranks.size() > 1) ranks += ',';
    ranks += Format("{0},", member->rank_id);
    Json::AppendText(ranks, member->appear->nick.value_or(""));
    ranks += Format(",{0}", member->score);
  }
  ranks += ']';
  const auto post = Make<PackChat::B2C_CHAT>([&](auto& c) {
    c.chat_content = "";
    c.chat_type = static_cast<uint8_t>(ChatDefs::CHAT_TYPE_GANG);
    c.langparams = std::move(ranks);
    c.langid_type = ChatDefs::CHAT_LANGID_TYPE_GANG_WAR_TOPLIST;
    c.chat_timestamp = ServerTimeSec();
    c.sender = Make<PackChat::CHAT_PERSON>([](auto& p) { p.is_gm = true; });
  });
  // Kept with the guild's chat, so that a member who comes later finds it there.
  KeepChat(post, guild.data->id);
  ForEachOnlineMember(session, guild, [&](Session& member) { member.Send(post); });
}

// Takes the two top lists while the fights are still there, because NextCycle drops the fights
// they are worked out from. The lists and last_cycle then outlive the cycle, which lets the rank
// request be answered after the next one has begun.
void EndFight(Session& session, GuildWar& war) {
  war.stage = GANG_WAR_STAGE_FOR_REST;
  war.stage_end += kRestSec;
  const Ref<Guild> own = FindGuild(war.gang_id);
  const Ref<Guild> enemy = FindGuild(war.enemy_id);
  war.last_cycle = war.cycle;
  war.last_top = own ? TopOf(session, *own, war.score, ScoresOf(war, war.gang_id)) : nullptr;
  war.last_enemy_top = enemy ? TopOf(session, *enemy, war.enemy_score, ScoresOf(war, war.enemy_id)) : nullptr;
  // The test of own also covers the access to last_top, which was set just above whenever own was
  // found. A bye has no ranking to tell, so the chat stays silent.
  if (own && war.enemy_id != 0) PostTopList(session, *own, *war.last_top);
}

// Clears what belongs to one cycle and leaves the last_ fields and the fight counter alone.
// Players' own counts are not touched here: StandingIn notices the new cycle number and resets
// each player's when it is next asked for. Since the end is moved on from its old value, stage_end
// must hold the start of the cycle when this is called.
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

/// The player's counts, begun afresh for a new cycle.
GuildWarStanding& StandingIn(Session& session, const GuildWar& war) {
  // Counts are reset when read, by comparing cycle numbers, so no pass over the players is needed
  // at a new cycle. A fresh standing has cycle 0 and no attacks; the first opened war is at cycle
  // 1, so the first call gives 3 attacks. The automatic application and the last rewarded cycle
  // are left out of the reset because they hold across cycles.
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

void Apply(Session& session, GuildWar& war, const Guild& guild) {
  const std::string key = WarOwnKey(session);
  // A second application changes nothing, so a player cannot gain two strongholds or move the end
  // of the stage again.
  if (Applied(war, key)) return;
  // Only the first applicant shortens the stage. The minimum keeps the end from moving back: with
  // five hours left it becomes 30 seconds, with 10 seconds left it stays at 10. An end already
  // past, as happens while CatchUp works through missed stages, also stays put.
  if (war.applicants.empty()) war.stage_end = std::min<int32_t>(war.stage_end, ServerTimeSec() + kApplyAfterFirstSec);
  war.applicants.Ensure().push_back(key);
  // Read after the key was added, so the first applicant gets 1. Within a cycle applicants are
  // added and never removed, which keeps the ids unique. An applicant whose stronghold cannot be
  // built still counts as an applicant.
  const int32_t id = war.applicants.size();
  if (const auto stronghold = StrongholdOf(session, guild, key, id)) war.own_occupy.Ensure().push_back(stronghold);
}

// Declared ahead because CatchUp and Schedule need each other: CatchUp ends by setting the timer,
// and the timer calls CatchUp.
void MailEndReward(Session& session, const GuildWar& war);
void Schedule(Session& session, const GuildWar& war);

/// Moves the war through every stage whose end has passed, and gives the player the end reward of a fight that ended.
void CatchUp(Session& session, GuildWar& war) {
  // A closed war stands still. This also protects a war just made by NewWar, whose stage_end is 0:
  // the loop below would otherwise walk through cycle after cycle from time 0 up to the present.
  if (war.open == 0) return;
  // Equality counts as ended. The timer is set for exactly stage_end, and with a strict comparison
  // a call at that second would move nothing. Several stages may pass in one call, each step
  // moving stage_end further on until it lies in the future.
  while (ServerTimeSec() >= war.stage_end) {
    if (war.stage == GANG_WAR_STAGE_FOR_APPLY) {
      StartFight(session, war);
    } else if (war.stage == GANG_WAR_STAGE_FOR_FIGHT) {
      EndFight(session, war);
    } else {
      NextCycle(war);
      // The setting is that of the player whose session moved the war, not of every member. It is
      // looked at in each cycle the loop passes, so an absence over several cycles can enter the
      // player in each of them.
      if (const Ref<Guild> guild = FindGuild(war.gang_id); guild && GuildWarStandingOf(session).auto_apply == 1) {
        Apply(session, war, *guild);
      }
    }
  }
  if (war.last_cycle != 0) MailEndReward(session, war);
  Schedule(session, war);
}

void Schedule(Session& session, const GuildWar& war) {
  const int32_t gang_id = war.gang_id;
  // The time is widened to 64 bits before it is multiplied, as present-day seconds times 1000 do
  // not fit in 32 bits. The timer keeps the guild's id and looks the war up again when it fires,
  // so it holds no reference to a war in the meantime.
  session.At(kTimer, int64_t{war.stage_end} * 1000, [gang_id](Session& player) {
    if (const Ref<GuildWar> due = FindWar(gang_id)) CatchUp(player, *due);
  });
}

/// The player's guild's war as it stands now; null outside a guild.
Ref<GuildWar> OwnWar(Session& session, bool make = false) {
  const Ref<Guild> guild = OwnGuild(session);
  if (!guild) return nullptr;
  Ref<GuildWar> war = FindWar(guild->data->id);
  if (!war && make) war = NewWar(guild->data->id);
  if (war) CatchUp(session, *war);
  return war;
}

void MailEndReward(Session& session, const GuildWar& war) {
  GuildWarStanding& standing = GuildWarStandingOf(session);
  const std::string key = WarOwnKey(session);
  // Each player is paid once per ended cycle: the number paid last must be below last_cycle. A bye
  // gives no reward, and the test below leaves out players who did not apply.
  if (standing.rewarded_cycle >= war.last_cycle || war.enemy_id == 0) return;
  if (!war.last_top || !Applied(war, key)) return;
  standing.rewarded_cycle = war.last_cycle;
  const int32_t own = war.last_top ? war.last_top->gang_score.value() : 0;
  const int32_t enemy = war.last_enemy_top ? war.last_enemy_top->gang_score.value() : 0;
  // A win gives 3, a draw 2 and a defeat 1, which becomes the second value of the first item
  // mailed. So 1500 against 500 gives 3, and 500 against 500 gives 2. The scores come from the
  // kept top lists, not from the running totals.
  const int32_t stars = own > enemy ? 3 : own == enemy ? 2 : 1;
  MailModeReward(session, {.module_id = RewardDefs::REWARD_FROM_MODULE_ID_GANG_WAR_TOP_RANK,
                           .title_id = kTopRankTitle,
                           .intro_id = kTopRankIntro,
                           .vars = {std::to_string(war.last_cycle), std::to_string(war.gang_id)},
                           .items = {{21010114, stars}, {21010107, 5}}});
}

// Either pointer may be null: a player without a guild has neither, and a guild that has never
// opened a war has no war. The answer then falls back to the applying stage and zeros. Building it
// is not purely a read, since StandingIn may begin the player's counts afresh.
Ref<B2C_GANG_WAR_ENTER_INFO> StateOf(Session& session, const Guild* guild, const GuildWar* war) {
  const std::string key = WarOwnKey(session);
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
    // No enemy is reported while applications run, since the opponent is first chosen by
    // StartFight.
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
    // The points are the guild's together, so a player can qualify through other members' wins.
    // Whether the chest was taken is kept for each player.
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
  // Fetched before the answer is built, as this call may carry the war into another stage. Both
  // references are held here so that the plain pointers given to StateOf stay valid.
  const Ref<GuildWar> war = OwnWar(session);
  session.Send(StateOf(session, guild.get(), war.get()));
}

/// Brings back the strongholds whose time down has passed.
void Revive(GuildWar& war) {
  const int32_t now = ServerTimeSec();
  for (auto* side : {&war.own_occupy, &war.enemy_occupy}) {
    for (const Ref<OccupyInfo>& stronghold : *side) {
      if (stronghold->type != GANG_WAR_PK_STATUS_BE_DEAD || stronghold->cd > now) continue;
      stronghold->type = GANG_WAR_PK_STATUS_DEFAULT;
      stronghold->cd = 0;
      stronghold->killer_name = std::nullopt;
      for (const auto& hero : stronghold->hero_hps) hero->hp_per = FULL_HP_PER;
    }
  }
}

Ref<OccupyInfo> FindStronghold(const Repeated<OccupyInfo>& side, int32_t id) {
  for (const Ref<OccupyInfo>& stronghold : side) {
    if (stronghold->id == id) return stronghold;
  }
  return nullptr;
}

Ref<gangOccupyData> DetailOf(Session& session, const OccupyInfo& stronghold) {
  const Account* player = FindPlayer(session, stronghold.occupy_uk.value());
  return Make<gangOccupyData>([&](auto& d) {
    d.occupy_id = stronghold.id;
    d.appear = AppearOf(session, stronghold.occupy_uk.value());
    d.heros = Make<PackWorldBoss::Heros>([&](auto& h) {
      for (const Ref<heroHpPer>& hp : stronghold.hero_hps) {
        const Ref<PackHero::HeroDetail> hero = player ? FindHero(*player, hp->ch_hero_id) : nullptr;
        h.hero_ids.Ensure().push_back(hp->hero_id);
        h.hero_lvs.Ensure().push_back(hero ? hero->level.value_or(1) : 1);
        h.ch_hero_ids.Ensure().push_back(hp->ch_hero_id);
      }
    });
    d.fight_capacity = stronghold.fc;
    d.join_gang_time = 0;
    for (const Ref<heroHpPer>& hp : stronghold.hero_hps) {
      const Ref<PackHero::HeroDetail> hero = player ? FindHero(*player, hp->ch_hero_id) : nullptr;
      // Without a known hero or its attributes the maximum counts as 1000, so the share of health
      // can still be shown.
      const int32_t total = hero && hero->attrs ? static_cast<int32_t>(hero->attrs->max_hp.value_or(1000)) : 1000;
      d.hero_hp_list.Ensure().push_back(Make<heroHp>([&](auto& h) {
        h.hero_id = hp->hero_id;
        h.total_hp = total;
        // The product is taken in 64 bits, since a maximum of 300000 times 10000 would not fit in
        // 32. The division rounds down: 6666 of 10000 from a maximum of 1000 shows 666.
        h.cur_hp = static_cast<int32_t>(int64_t{total} * hp->hp_per / FULL_HP_PER);
        h.ch_hero_id = hp->ch_hero_id;
      }));
    }
    d.gang_job = static_cast<uint8_t>(stronghold.gang_job.value());
    d.online = stronghold.online;
    d.gang_id = stronghold.gang_id;
    // The first hero stands for the stronghold, because a hit lowers all its heroes by the same
    // amount from the same starting health. A stronghold without heroes has no hits left.
    const int32_t hp = stronghold.hero_hps.empty() ? 0 : (*stronghold.hero_hps)[0]->hp_per.value();
    // Rounded up, so that a last partial third still needs an attack: health of 10000 gives 3,
    // 6666 gives 2, 3332 gives 1 and 0 gives 0. The score still to be won follows from it, 1500
    // for an untouched stronghold and 1000 after one hit.
    const int32_t hits_left = (hp + kHitPer - 1) / kHitPer;
    d.left_num = hits_left;
    d.left_attack_score = hits_left * kWinScore;
    d.kill_score = GANG_WAR_OCCUPY_SCORE;
  });
}

Ref<fightResultMemberInfo> SideOf(Session& session, const OccupyInfo* stronghold,
                                  const Array<Ref<PackHero::HeroDetail>>& heroes, std::string_view key) {
  return Make<fightResultMemberInfo>([&](auto& s) {
    s.appear = AppearOf(session, key);
    s.heros = Make<PackWorldBoss::Heros>([&](auto& h) {
      for (const auto& hero : heroes) {
        h.hero_ids.Ensure().push_back(hero->hero_id);
        h.hero_lvs.Ensure().push_back(hero->level.value_or(1));
        h.ch_hero_ids.Ensure().push_back(hero->ch_hero_id);
      }
    });
    s.fight_capacity = PowerOf(heroes);
    for (const auto& hero : heroes) {
      const int32_t total = hero->attrs ? static_cast<int32_t>(hero->attrs->max_hp.value_or(1000)) : 1000;
      // Full health is the starting point. The attacker's side passes no stronghold and stays at
      // it, as does a defending hero that the stronghold does not list, for instance after the
      // line-up was changed.
      int32_t per = FULL_HP_PER;
      if (stronghold) {
        for (const Ref<heroHpPer>& hp : stronghold->hero_hps) {
          if (hp->ch_hero_id == hero->ch_hero_id) per = hp->hp_per;
        }
      }
      s.hero_hp_list.Ensure().push_back(Make<heroHp>([&](auto& h) {
        h.hero_id = hero->hero_id;
        h.total_hp = total;
        h.cur_hp = static_cast<int32_t>(int64_t{total} * per / FULL_HP_PER);
        h.ch_hero_id = hero->ch_hero_id;
      }));
    }
  });
}

bool AllFallen(const Repeated<OccupyInfo>& side) {
  // An empty side must not count as fallen; all_of alone would say true for it.
  return !side.empty() && std::ranges::all_of(side, [](const Ref<OccupyInfo>& stronghold) {
    return stronghold->type == GANG_WAR_PK_STATUS_BE_DEAD;
  });
}

/// A side that has fallen whole rises again at once, which the next strongholds' answer tells.
void RebornIfFallen(GuildWar& war, Repeated<OccupyInfo>& side, int32_t gang_id) {
  // Unlike Revive this ignores the waiting time, so even a stronghold felled a moment ago returns
  // at full health. The guild's id is kept in the war until the next answer with the strongholds
  // passes it on.
  if (!AllFallen(side)) return;
  for (const Ref<OccupyInfo>& stronghold : side) {
    stronghold->type = GANG_WAR_PK_STATUS_DEFAULT;
    stronghold->cd = 0;
    stronghold->killer_name = std::nullopt;
    for (const auto& hero : stronghold->hero_hps) hero->hp_per = FULL_HP_PER;
  }
  war.reborn_gang_id = gang_id;
}

Optional<int32_t> ItemIdOf(const Value& entry) {
  const std::string text = entry.ToString();
  int32_t id = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  // The number must take up the whole text. A text such as 12x stops early and is refused, and so
  // are one without digits and one too large for 32 bits.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return id;
}

bool IsMaster(Session& session, const Guild& guild) { return JobIn(guild, WarOwnKey(session)) == kWarJobMaster; }

}  // namespace

// Cycle 0 equals that of a war not yet opened, so the counts stay at zero until a real cycle
// begins. Ended cycles are numbered from 1, so a rewarded cycle of 0 lets the first one be paid.
void GuildWarStanding::Seed(Session& /*session*/, GuildWarStanding& standing) {
  standing.cycle = 0;
  standing.attacks = 0;
  standing.score = 0;
  standing.points = 0;
  standing.chest_taken = false;
  standing.auto_apply = 0;
  standing.attacking = 0;
  standing.rewarded_cycle = 0;
}

HANDLE(C2B_GANG_WAR_ENTER_INFO) { SendState(session); }

HANDLE(C2B_GANG_WAR_OPEN) {
  const Ref<Guild> guild = OwnGuild(session);
  if (!guild || !IsMaster(session, *guild)) {
    session.Send(Make<B2C_GANG_WAR_OPEN>([](auto& r) { r.error_id = kErrorRefused; }));
    return;
  }
  // Never null here: the guild was found above, and make lets OwnWar create the war it lacks.
  const Ref<GuildWar> war = OwnWar(session, true);
  if (war->open == 0) {
    war->open = 1;
    // NextCycle adds a day to the end it finds, so the end must first be set to now. A war
    // reopened after a pause would otherwise continue from its old end. Opening one that is
    // already open skips all this and is still answered with success.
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
  // Tested after OwnWar has caught up, so an application that comes after the stage has run out is
  // refused, even if nobody had moved the war on before.
  const bool applying = guild && war && war->open != 0 && war->stage == GANG_WAR_STAGE_FOR_APPLY;
  if (applying) {
    Apply(session, *war, *guild);
    // The first application may have brought the end forward to 30 seconds from now, and the timer
    // set earlier still aims at the old end.
    Schedule(session, *war);
  }
  SendState(session);
  session.Send(Make<M2C_GANG_WAR_APPLY>([&](auto& r) { r.error_id = applying ? 0 : kErrorNotApplying; }));
}

HANDLE(C2B_GANG_WAR_AUTO_APPLY) {
  // Sets the wish alone. It does not enter the player in the cycle now running, but is read when
  // CatchUp begins a new one. Any type other than the opening one turns it off.
  GuildWarStandingOf(session).auto_apply = request->type == GANG_WAR_AUTO_APPLY_OPEN ? 1 : 0;
  session.Send(Make<B2C_GANG_WAR_AUTO_APPLY>([](auto& r) { r.error_id = 0; }));
  SendState(session);
}

HANDLE(C2B_GANG_WAR_QUIT) {
  const Ref<Guild> guild = OwnGuild(session);
  const Ref<GuildWar> war = OwnWar(session);
  if (!guild || !war || !IsMaster(session, *guild)) {
    session.Send(Make<B2C_GANG_WAR_QUIT>([](auto& r) { r.error_id = kErrorRefused; }));
    return;
  }
  // The stage, scores and strongholds stay as they are, and the timer is not cancelled; CatchUp
  // simply does nothing for a closed war. Opening it again starts a new cycle, which clears the
  // old one's state.
  war->open = 0;
  session.Send(Make<B2C_GANG_WAR_QUIT>([](auto& r) { r.error_id = 0; }));
  SendState(session);
}

HANDLE(C2B_GANG_WAR_OCCUPY_INFO) {
  const Ref<GuildWar> war = OwnWar(session);
  if (war) Revive(*war);
  session.Send(Make<B2C_GANG_WAR_OCCUPY_INFO>([&](auto& r) {
    r.attack_num = war ? StandingIn(session, *war).attacks.value() : 0;
    if (!war) return;
    r.own_occupy = war->own_occupy;
    if (war->stage != GANG_WAR_STAGE_FOR_APPLY) r.enemy_occupy = war->enemy_occupy;
    r.fight_info = war->fights;
    if (war->reborn_gang_id != 0) r.reborn_gang_id = war->reborn_gang_id;
  }));
  // Cleared once the answer has been sent, so the rising of a side is told in one answer and not
  // repeated in later ones.
  if (war) war->reborn_gang_id = 0;
}

HANDLE(C2B_GANG_WAR_RANK) {
  const Ref<GuildWar> war = FindWar(request->gang_id);
  // A war keeps the lists of its last ended cycle alone: once cycle 4 has ended, a request for
  // cycle 3 is refused. The guild asked about need not be the player's own, so the war is looked
  // up directly and is not moved on.
  if (!war || war->last_cycle != request->cycle || !war->last_top) {
    return Refuse(session, Format("the top lists of cycle {0} of guild {1}", request->cycle, request->gang_id));
  }
  session.Send(Make<B2C_GANG_WAR_RANK>([&](auto& r) {
    r.my_top_list = war->last_top;
    r.enemy_top_list = war->last_enemy_top;
  }));
}

HANDLE(C2B_GANG_WAR_CHANGE_OCCUPY) {
  const Ref<GuildWar> war = OwnWar(session);
  // The two own strongholds trade places in the guild's order.
  const auto at = [&](int32_t id) {
    if (!war || !war->own_occupy) return -1;
    for (int place = 0; place < war->own_occupy->size(); ++place) {
      if ((*war->own_occupy)[place]->id == id) return place;
    }
    return -1;
  };
  const int own = at(request->own_id);
  const int target = at(request->target_id);
  const bool both = own >= 0 && target >= 0;
  if (both) {
    Array<Ref<OccupyInfo>>& side = *war->own_occupy;
    // The swap moves the records and leaves their ids unchanged, so a client's later requests
    // still reach the same stronghold. Giving the same id twice changes nothing and succeeds.
    const Ref<OccupyInfo> moved = side[own];
    side[own] = side[target];
    side[target] = moved;
  }
  session.Send(Make<B2C_GANG_WAR_CHANGE_OCCUPY>([&](auto& r) {
    r.error_id = both ? 0 : kErrorRefused;
    r.own_id = request->own_id;
    r.target_id = request->target_id;
  }));
}

HANDLE(C2B_GANG_WAR_VIEW_OCCUPY) {
  const Ref<GuildWar> war = OwnWar(session);
  if (!war) return Refuse(session, Format("a view of stronghold {0} outside a war", request->occupy_id));
  Revive(*war);
  // Any guild id other than the own one is taken to mean the enemy side. The side must be chosen
  // first, because FindStronghold compares nothing but the id.
  const Ref<OccupyInfo> stronghold = request->gang_id == war->gang_id
                                         ? FindStronghold(war->own_occupy, request->occupy_id)
                                         : FindStronghold(war->enemy_occupy, request->occupy_id);
  if (!stronghold) return Refuse(session, Format("a view of stronghold {0}, which the war lacks", request->occupy_id));
  session.Send(Make<B2C_GANG_WAR_VIEW_OCCUPY>([&](auto& r) { r.occupy_data = DetailOf(session, *stronghold); }));
}

HANDLE(C2B_GET_MY_GANG_OCCUPY_LIST) {
  const Ref<GuildWar> war = OwnWar(session);
  session.Send(Make<B2C_GET_OWN_GANG_OCCUPY_LIST>([&](auto& r) {
    if (!war) return;
    for (const Ref<OccupyInfo>& stronghold : war->own_occupy) {
      r.occupy_datas.Ensure().push_back(DetailOf(session, *stronghold));
    }
  }));
}

HANDLE(C2B_GET_GANG_WAR_POINT_BOX_AWARD) {
  const Ref<GuildWar> war = OwnWar(session);
  if (!war) return Refuse(session, "the point chest outside a war");
  GuildWarStanding& standing = StandingIn(session, *war);
  // The same conditions as can_get_award in StateOf, tested again because a request may come
  // without that flag having been set. Points are not spent, so one member's chest takes nothing
  // from the others, and left_point returns the guild's full sum.
  if (war->points < GET_BOX_AWARD_MIN_POINT || standing.chest_taken) {
    return Refuse(session, Format("the point chest at {0} points", war->points.value()));
  }
  const auto row = FindSampleRow<entity::OneInfoBase>("OneInfoBase", [](const auto& r) { return r->id == kChestRow; });
  AccountChange change(session, AccountOf(session));
  if (row) {
    for (const Value& entry : row->values) {
      // Entries that are not a whole number are passed over, and each of the others gives one
      // item. The gains are collected in a single change, which is sent once after the loop.
      if (const Optional<int32_t> item = ItemIdOf(entry)) change.AddItem(*item, 1);
    }
  }
  standing.chest_taken = true;
  change.Send();
  session.Send(Make<B2C_GET_GANG_WAR_POINT_BOX_AWARD>([&](auto& r) { r.left_point = war->points; }));
  SendState(session);
}

HANDLE(C2B_GANG_SCORE_INFO_LIST) {
  const Ref<GuildWar> war = OwnWar(session);
  session.Send(Make<B2C_GANG_SCORE_INFO_LIST>([&](auto& r) {
    if (!war) return;
    for (const int32_t gang_id : {war->gang_id.value(), war->enemy_id.value()}) {
      const Ref<Guild> guild = FindGuild(gang_id);
      // Without an opponent enemy_id is 0. An id for which no guild is found is skipped, so the
      // list then holds the own guild alone.
      if (!guild) continue;
      for (const auto& [key, score] : ScoresOf(*war, gang_id)) {
        r.score_list.Ensure().push_back(Make<memberScore>([&](auto& m) {
          m.appear = AppearOf(session, key);
          m.score = score;
          m.gang_id = gang_id;
          m.gang_title = guild->data->title.value_or("");
        }));
      }
    }
  }));
}

HANDLE(C2B_FIGHT_RECORD_INFOS) {
  const Ref<GuildWar> war = OwnWar(session);
  session.Send(Make<B2C_FIGHT_RECORD_INFOS>([&](auto& r) {
    if (war) r.fight_info = war->fights;
  }));
}

HANDLE(C2B_SET_PRE_ATTACK_LOCK) {
  const Ref<GuildWar> war = OwnWar(session);
  const Ref<OccupyInfo> stronghold = war ? FindStronghold(war->enemy_occupy, request->occupy_id) : nullptr;
  if (!stronghold)
    return Refuse(session, Format("the lock of stronghold {0}, which the war lacks", request->occupy_id));
  const std::string key = WarOwnKey(session);
  // Both parts are needed: a lock that is free, or held by this player, does not stand in the way.
  // The holder may therefore lock again without being refused.
  const bool held_by_other = stronghold->pre_attack_status.value_or(0) == 1 && stronghold->pre_attack_uk != key;
  if (request->oper_type == PRE_ATTACK_LOCK_ADD) {
    if (held_by_other)
      return Refuse(session, Format("the lock of stronghold {0}, which another holds", request->occupy_id));
    stronghold->pre_attack_status = 1;
    stronghold->pre_attack_name = NickOf(key, session);
    stronghold->pre_attack_uk = key;
  } else if (!held_by_other) {
    stronghold->pre_attack_status = 0;
    stronghold->pre_attack_name = std::nullopt;
    stronghold->pre_attack_uk = std::nullopt;
  }
  session.Send(Echo<B2C_SET_PRE_ATTACK_LOCK>(request));
}

HANDLE(C2M_GET_USED_HERO_LIST) {
  const Ref<GuildWar> war = OwnWar(session);
  session.Send(Make<M2C_GET_USED_HERO_LIST>([&](auto& r) {
    if (war) r.ch_hero_ids = StandingIn(session, *war).used_heroes;
  }));
}

HANDLE(C2M_GANG_WAR_START_PK) {
  const Ref<GuildWar> war = OwnWar(session);
  const int32_t id = request->occupy_id;
  if (!war || war->open == 0 || war->stage != GANG_WAR_STAGE_FOR_FIGHT) {
    return Refuse(session, Format("an attack on stronghold {0} outside the fight", id));
  }
  // Strongholds whose time down has passed rise first, so they can be attacked at once. All the
  // refusals below come before anything is changed for the attack, so a refused one costs nothing
  // and marks nothing.
  Revive(*war);
  GuildWarStanding& standing = StandingIn(session, *war);
  const Ref<OccupyInfo> stronghold = FindStronghold(war->enemy_occupy, id);
  const std::string key = WarOwnKey(session);
  if (!stronghold) return Refuse(session, Format("an attack on stronghold {0}, no enemy's", id));
  if (standing.attacks <= 0) return Refuse(session, Format("an attack on stronghold {0} with no attack left", id));
  if (stronghold->type != GANG_WAR_PK_STATUS_DEFAULT) {
    return Refuse(session, Format("an attack on stronghold {0}, fallen or under attack", id));
  }
  if (stronghold->pre_attack_status.value_or(0) == 1 && stronghold->pre_attack_uk != key) {
    return Refuse(session, Format("an attack on stronghold {0}, which another has locked", id));
  }
  // Kept in the player's standing because the finish handler looks up the stronghold by this id.
  // Marking the stronghold as under attack, just below, makes other members' attacks on it fail
  // the test above.
  standing.attacking = id;
  stronghold->type = GANG_WAR_PK_STATUS_BE_ATTACKED;
  stronghold->attack_name = NickOf(key, session);
  const Account& account = AccountOf(session);
  StartModeFight(session, {.scene = kWarScene,
                           .mode = "GuildWar",
                           .line_up = HeroesFor(account, WanFaDefs::WANFA_SORT_ID_GANG_WAR_ATTACK),
                           .seed = TakeFightSeed(),
                           .send = [](Session& player, const FightSetUp& set_up) {
    // The entry first: leaving the town forgets a set-up that came before it, and the new scene's loading waits for
    // the set-up among the packets it holds back.
    SendEntry(player, kWarScene);
    player.Send(Make<M2C_GANG_WAR_FIGHT_INFO>([&](auto& r) { r.fight_info = set_up; }));
  }});
}

FIGHT_FINISH(GuildWar) {
  const Ref<GuildWar> war = OwnWar(session);
  if (!war) return;
  GuildWarStanding& standing = StandingIn(session, *war);
  // If a new cycle began during the fight, the enemy side is gone and attacking was reset to 0.
  // Enemy ids start at 101, so 0 matches none. The handler then ends below without spending an
  // attack or scoring.
  const Ref<OccupyInfo> stronghold = FindStronghold(war->enemy_occupy, standing.attacking);
  standing.attacking = 0;
  if (!stronghold) return;
  const bool is_win = request->is_win;
  const std::string key = WarOwnKey(session);
  const Account& account = AccountOf(session);
  const Array<Ref<PackHero::HeroDetail>> heroes = HeroesFor(account, WanFaDefs::WANFA_SORT_ID_GANG_WAR_ATTACK);
  const Account* defender = FindPlayer(session, stronghold->occupy_uk.value());
  const Array<Ref<PackHero::HeroDetail>> defenders =
      defender ? HeroesFor(*defender, WanFaDefs::WANFA_SORT_ID_GANG_WAR_DEFENCE) : Array<Ref<PackHero::HeroDetail>>{};

  standing.attacks = standing.attacks - 1;
  // Added on a defeat too. The list grows through the cycle and may hold a hero several times;
  // StandingIn empties it for the next cycle.
  for (const auto& hero : heroes) standing.used_heroes.Ensure().push_back(hero->ch_hero_id);
  // Free again for others, whatever the result. This must come before the winning branch, which
  // may mark the stronghold as fallen.
  stronghold->type = GANG_WAR_PK_STATUS_DEFAULT;
  stronghold->attack_name = std::nullopt;
  // The attacker's own lock has served its purpose and ends with the attack, won or lost.
  if (stronghold->pre_attack_uk == key) {
    stronghold->pre_attack_status = 0;
    stronghold->pre_attack_name = std::nullopt;
    stronghold->pre_attack_uk = std::nullopt;
  }
  const int32_t score = is_win ? kWinScore : 0;
  const auto fight = NewFight(session, *war, key, war->gang_id, stronghold->occupy_uk.value(), war->enemy_id, score);
  fight->replay_id = SubjectOf<Fight>(session).replay_id;
  if (is_win) {
    war->score = war->score + score;
    war->points = war->points + kWinPoints;
    standing.score = standing.score + score;
    standing.points = standing.points + kWinPoints;
    // Three wins take the health from 10000 to 6666, to 3332 and to 0. The third step would give
    // -2, so the maximum holds it at exactly 0, which the test below relies on.
    for (const auto& hero : stronghold->hero_hps) hero->hp_per = std::max(0, hero->hp_per - kHitPer);
    // The first hero answers for all, as each loses the same share. A stronghold without heroes
    // never falls.
    if (!stronghold->hero_hps.empty() && (*stronghold->hero_hps)[0]->hp_per == 0) {
      stronghold->type = GANG_WAR_PK_STATUS_BE_DEAD;
      stronghold->cd = ServerTimeSec() + kFallenSec;
      stronghold->killer_name = NickOf(key, session);
      // Numbers the kills within the cycle. This fight is not in the list yet, so the earlier
      // kills are counted and one is added: after the two kills of the sample's first day, the
      // next is number 3.
      fight->kill_order = static_cast<int32_t>(std::ranges::count_if(war->fights, [](const Ref<GangWarFightInfo>& f) {
        return f->kill_order.has_value();
      })) + 1;
      // Works because this stronghold was marked as fallen just above. The fight's record of the
      // fallen guild is written before RebornIfFallen puts the whole side back, which would make
      // the test false.
      if (AllFallen(war->enemy_occupy)) {
        const Ref<Guild> enemy = FindGuild(war->enemy_id);
        fight->dead_gang_id = war->enemy_id;
        fight->dead_gang_title = enemy ? enemy->data->title.value_or("") : "";
        fight->gang_dead_num = 1;
        RebornIfFallen(*war, war->enemy_occupy, war->enemy_id);
      }
    }
  }
  war->fights.Ensure().push_back(fight);
  session.Send(Make<B2C_GANG_WAR_FIGHT_RESULT>([&](auto& r) {
    r.is_win = is_win;
    r.own_result = SideOf(session, nullptr, heroes, key);
    // Read after the hit has been taken off, so the client sees the health that is left: a hero
    // with a maximum of 9000 shows 5999 after the first win.
    r.enemy_result = SideOf(session, stronghold.get(), defenders, stronghold->occupy_uk.value());
    r.get_score = score;
  }));
  SendState(session);
  session.Send(Make<M2C_GET_USED_HERO_LIST>([&](auto& r) { r.ch_hero_ids = standing.used_heroes; }));
}

}  // namespace dravik::sandbox

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_SANDBOX_GUILD_WAR_RECORDS);
