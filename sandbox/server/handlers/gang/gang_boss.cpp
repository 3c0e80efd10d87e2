// The guild's two bosses, the guild's and not the player's: the old one (scene 20006) and the new (scene 20015).
// Stand-ins of their own: the old boss is 30301 at star 2 of 5 with four monsters, three of them shown, and 3
// challenges a period; the new boss, 30305, weak enough for a new account's line-up to beat. Either boss's period runs
// to the day's end and the next boss comes 30 minutes later: the old one at the star that the officers chose, which
// the server tells its members as it comes, the new one a star higher after a kill, and every third new boss is rare
// (30302). A win deals 60 % of the boss's full hit points, a loss or a leaving 10 %. The old boss's ranking goes to
// the guild's chat when the boss falls or escapes, and those who fought a new boss find its reward among their other
// rewards when it falls or escapes.

#include "battle/protocol/fight_messages.h"
#include "data/defs/character_defs.h"
#include "data/defs/social_defs.h"
#include "data/defs/task_defs.h"
#include "features/boss/active/active_boss_messages.h"
#include "features/boss/world/world_boss_messages.h"
#include "features/gang/gang_boss_messages.h"
#include "features/gang/gang_boss_new_messages.h"
#include "features/gang/gang_messages.h"
#include "features/hero/hero_messages.h"
#include "features/lineup/zhenrong_messages.h"
#include "net/records/character.h"
#include "net/records/counters.h"
#include "net/records/gift_equip.h"
#include "platform/json/json.h"
#include "sandbox/server/campaign/fights.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/accounts/players.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/mode_fight.h"
#include "sandbox/server/gang/guilds.h"
#include "sandbox/server/modes/mode_reward.h"
#include "sandbox/server/tasks.h"
#include "util/convert/convert_utils.h"

namespace dravik::sandbox {

namespace Old = PackGangBoss;
namespace New_ = PackGangBossNew;
using New_::C2B_GANG_BOSS_NEW_PK_HISTORY;
using New_::C2B_GANG_BOSS_NEW_TOPLIST;
using New_::C2M_GANG_BOSS_NEW_ENTRY;
using New_::C2M_GANG_BOSS_NEW_INFO;
using Old::C2B_GANG_BOSS_ENTRY;
using Old::C2B_GANG_BOSS_SET_NEXT_STAR;
using Old::C2B_GANG_BOSS_TOPLIST;

namespace {

/// A boss's poll from a player of no guild goes unanswered, as the server's: the window's polls go on a while after a
/// member has left. A challenge or a star chosen is refused with the reason, since the player pressed for it.
constexpr GuildNeeds kBossNeeds{.answered = false};
constexpr int32_t kOldScene = 20006;
constexpr int32_t kNewScene = 20015;
constexpr int32_t kOldSort = 6;
constexpr int32_t kNewSort = 15;
constexpr int32_t kOldBoss = 30301;
constexpr int32_t kNewBoss = 30305;
constexpr int32_t kRareBoss = 30302;
constexpr int32_t kRareEvery = 3;
constexpr int32_t kMaxStar = 5;
/// The new boss's rewards start at star 3.
constexpr int32_t kNewFirstStar = 3;
constexpr int64_t kOldHp = 1'000'000;
constexpr int64_t kNewHp = 2'000'000;
constexpr int32_t kNextBossAfter = 30 * 60;
constexpr int32_t kTicket = 21010022;
constexpr int32_t kWinShare = 60;
constexpr int32_t kLossShare = 10;
constexpr int32_t kBossJobDeputy = 3;
constexpr int32_t kRankingShown = 5;
constexpr std::array kOldMonsters{30101, 30102, 30103, 30104};
constexpr uint32_t kModuleGangBossNew = 6;
constexpr int32_t kBoxItem = 21010485;
/// The chest that every battle of either boss brings, which its result lists, and the new boss's period's more for each
/// fighter.
constexpr int32_t kBoxesOfABattle = 1;
constexpr int32_t kBoxesOfAPeriod = 2;
/// The old boss's score: a point for each ten of damage, and more for the killing blow.
constexpr int64_t kHarmPerPoint = 10;
constexpr int64_t kKillScore = 500;
constexpr int kLinesKept = 30;
constexpr int32_t kKillLine = 2;
/// The old boss's challenges of a period, and its monsters' hit points.
constexpr int32_t kOldTimes = 3;
constexpr int32_t kOldMonsterHp = 700;
/// The last value of the old boss's ranking in the chat: how its boss went.
constexpr int32_t kRankingKilled = 1;
constexpr int32_t kRankingEscaped = 0;
/// The first of a new boss's reward values: whether it fell.
constexpr std::string_view kRewardWon = "1";
constexpr std::string_view kRewardEscaped = "0";

int32_t EndOfToday() { return static_cast<int32_t>((ServerDay() + 1) * kDay); }

/// A boss takes challenges until its end time, that second included, as the guild window offers them.
bool IsOver(int32_t end_time) { return ServerTimeSec() > end_time; }

/// The guild's chat is told the old boss's ranking, four values a member (rank, name, challenges, score), and then how
/// the boss went.
void PostOldRanking(Session& session, const Guild& guild, int32_t outcome) {
  std::string values = "[";
  for (const Ref<Old::gangBossToplistItem>& row : guild.old_ranking) {
    values += Format("{0},", row->rank);
    Json::AppendText(values, row->nick.value());
    values += Format(",{0},{1},", row->times, row->score);
  }
  values += Format("{0}]", outcome);
  PostGuildRanking(session, guild, std::move(values), ChatDefs::CHAT_LANGID_TYPE_GANG_BOSS_TOPLIST);
}

/// The next old boss, at the star chosen for it, whole, with its monsters whole and an empty ranking.
void NextOldBoss(Guild& guild) {
  Old::GangBossBase& boss = *guild.old_boss;
  boss.star = boss.next_star;
  boss.hp = boss.max_hp;
  boss.end_time = EndOfToday();
  boss.star_up_end_time = EndOfToday();
  boss.next_time = EndOfToday() + kNextBossAfter;
  for (const Ref<Old::gangBossInfo>& monster : guild.old_monsters) monster->hp = kOldMonsterHp;
  guild.old_ranking = Repeated<Old::gangBossToplistItem>::Make();
}

Old::GangBossBase& OldBossOf(Session& session, Guild& guild) {
  if (!guild.old_boss) {
    guild.old_boss = Make<Old::GangBossBase>([](auto& b) {
      b.max_star = kMaxStar;
      b.star = 2;
      b.next_star = 2;
      b.end_time = EndOfToday();
      b.star_up_end_time = EndOfToday();
      b.next_time = EndOfToday() + kNextBossAfter;
      b.hp = kOldHp;
      b.max_hp = kOldHp;
      b.boss_id = kOldBoss;
    });
    guild.old_monsters = Repeated<Old::gangBossInfo>::Make();
    for (size_t i = 0; i < kOldMonsters.size(); ++i) {
      guild.old_monsters->push_back(Make<Old::gangBossInfo>([&](auto& m) {
        m.monster_id = kOldMonsters[i];
        m.hp = kOldMonsterHp;
        m.kill_score = 100;
        m.show = i + 1 < kOldMonsters.size() ? 1 : 0;
      }));
    }
    guild.old_ranking = Repeated<Old::gangBossToplistItem>::Make();
    int32_t rank = 1;
    for (const auto& member : guild.data->arr_member) {
      if (member->is_online == 1) continue;
      guild.old_ranking->push_back(Make<Old::gangBossToplistItem>([&](auto& row) {
        row.id = member->id;
        row.score = int64_t{40'000} / rank;
        row.rank = rank;
        row.times = 2;
        row.nick = member->nick.value_or("");
      }));
      ++rank;
    }
  }
  // Once the period and the pause after it are over, the next boss comes; one that outlived its period escaped.
  if (ServerTimeSec() >= guild.old_boss->next_time) {
    if (guild.old_boss->hp > 0 && !guild.old_ranking.empty()) PostOldRanking(session, guild, kRankingEscaped);
    NextOldBoss(guild);
  }
  return *guild.old_boss;
}

/// The old boss's challenges left to the player: each period brings its own.
Required<int32_t>& OldTimesOf(Session& session, const Old::GangBossBase& boss) {
  GuildStanding& standing = GuildStandingOf(session);
  if (standing.old_boss_period.value_or(boss.end_time) != boss.end_time) standing.old_boss_times = kOldTimes;
  standing.old_boss_period = boss.end_time;
  return standing.old_boss_times;
}

/// Each member online who fought the boss that fell or escaped finds its reward among the other rewards: its ten values
/// in decimal, and the boxes as its items.
void RewardTheFighters(Session& session, Guild& guild, const New_::GangBossBase& boss, int32_t fought_star,
                       std::string_view outcome) {
  session.ForEachPlayer([&](Session& player) {
    const std::string key = OwnKey(player);
    if (!guild.new_fighters->Contains(key)) return;
    const int index = guild.new_ranking->FindIndex([&](const auto& row) { return row->uk == key; });
    const int32_t evaluate = std::max(1, GuildStandingOf(player).evaluate.value());
    ModeReward reward{.module_id = kModuleGangBossNew, .title_id = 0, .intro_id = 0};
    reward.listed_vars = {std::string(outcome),
                          Format("{0}", boss.boss_id.value_or(0)),
                          Format("{0}", fought_star),
                          Format("{0}", boss.is_rare.value_or(0)),
                          Format("{0}", index + 1),
                          Format("{0}", evaluate),
                          Format("{0}", fought_star),
                          Format("{0}", boss.color),
                          "0",
                          Format("{0}", boss.star)};
    reward.items = {{kBoxItem, kBoxesOfAPeriod}};
    MailModeReward(player, reward);
  });
}

New_::GangBossBase& NewBossOf(Session& session, Guild& guild) {
  if (!guild.new_boss) {
    guild.new_boss = Make<New_::GangBossBase>([](auto& b) {
      b.max_star = kMaxStar;
      b.star = kNewFirstStar;
      b.next_star = kNewFirstStar + 1;
      b.end_time = EndOfToday();
      b.star_up_end_time = EndOfToday();
      b.next_time = EndOfToday() + kNextBossAfter;
      b.hp = kNewHp;
      b.max_hp = kNewHp;
      b.boss_id = kNewBoss;
      b.color = 1;
      b.is_rare = 0;
    });
    guild.new_ranking = Repeated<New_::gangBossToplistItem>::Make();
    guild.new_fighters = Repeated<std::string>::Make();
  }
  New_::GangBossBase& boss = *guild.new_boss;
  // A boss that outlived its period escaped: those who fought it find its reward, once.
  if (boss.hp > 0 && IsOver(boss.end_time) && !guild.new_fighters.empty()) {
    RewardTheFighters(session, guild, boss, boss.star, kRewardEscaped);
    guild.new_fighters = Repeated<std::string>::Make();
  }
  // Once the period and the pause after it are over, the next boss comes.
  if (ServerTimeSec() >= boss.next_time) {
    const bool rare = (guild.new_kills + 1) % kRareEvery == 0;
    boss.end_time = EndOfToday();
    boss.next_time = EndOfToday() + kNextBossAfter;
    boss.hp = boss.max_hp;
    boss.boss_id = rare ? kRareBoss : kNewBoss;
    boss.is_rare = rare ? 1 : 0;
    boss.color = rare ? 2 : 1;
    guild.new_ranking = Repeated<New_::gangBossToplistItem>::Make();
    guild.new_fighters = Repeated<std::string>::Make();
    guild.new_lines = Repeated<GuildBossLine>::Make();
  }
  return boss;
}

Ref<New_::B2C_GANG_BOSS_NEW_INFO> NewBossState(Session& session, Guild& guild) {
  GuildStanding& standing = GuildStandingOf(session);
  return Make<New_::B2C_GANG_BOSS_NEW_INFO>([&](auto& r) {
    r.boss_base = Ref<New_::GangBossBase>(&NewBossOf(session, guild));
    r.evaluate = standing.evaluate;
    r.toplist = guild.new_ranking;
    if (std::exchange(standing.new_join, false)) r.is_new_join = 1;
  });
}

Ref<Old::B2C_GANG_BOSS_INFO> OldBossState(Session& session, Guild& guild) {
  const Old::GangBossBase& boss = OldBossOf(session, guild);
  return Make<Old::B2C_GANG_BOSS_INFO>([&](auto& r) {
    r.boss_base = guild.old_boss;
    r.monsters = guild.old_monsters;
    r.times = OldTimesOf(session, boss).value();
    r.toplist = Repeated<Old::gangBossToplistItem>::Make();
    for (int i = 0; i < guild.old_ranking.size() && i < kRankingShown; ++i) r.toplist->push_back(guild.old_ranking[i]);
  });
}

/// The line-up's heroes against one wave of the boss's monster row, in the scene of its sort.
void StartBossFight(Session& session, int32_t scene, int32_t sort, int32_t boss_id, int32_t zhenrong_id) {
  const Account& account = AccountOf(session);
  const auto lineup = FindLineup(account, zhenrong_id);
  GuildStanding& standing = GuildStandingOf(session);
  standing.fighting = sort;
  if (sort == kNewSort) standing.new_boss_heroes = BoardHeroesOf(account, lineup);
  StartModeFight(session, {.scene = scene,
                           .mode = "GuildBoss",
                           .line_up = HeroesOf(account, lineup),
                           .items = ItemsOf(account, lineup),
                           .seed = TakeFightSeed(),
                           .boss = boss_id,
                           .send = [scene, sort](Session& player, const FightSetUp& set_up) {
    SendEntry(player, scene);
    if (sort == kOldSort) {
      player.Send(Make<Old::M2C_GANG_BOSS_BATTLE_INFO>([&](auto& r) { r.fight_info = set_up; }));
    } else {
      player.Send(Make<New_::M2C_GANG_BOSS_NEW_BATTLE_INFO>([&](auto& r) { r.fight_info = set_up; }));
    }
  }});
}

int64_t DamageOf(int64_t max_hp, bool is_win) { return max_hp * (is_win ? kWinShare : kLossShare) / 100; }

/// What either boss's battle does first: the boss takes its damage, the hit points go out, and the battle's chest
/// goes into the bag. Gives the damage dealt.
template <class HpUpdate, class Boss>
int64_t HitAndReward(Session& session, Boss& boss, bool is_win) {
  const int64_t harm = std::min<int64_t>(boss.hp, DamageOf(boss.max_hp, is_win));
  boss.hp = boss.hp - harm;
  session.Send(Make<HpUpdate>([&](auto& r) {
    r.max_hp = boss.max_hp;
    r.hp = boss.hp;
  }));
  AccountChange change(session, AccountOf(session));
  change.AddItems(Array<std::pair<int32_t, int64_t>>{{kBoxItem, kBoxesOfABattle}});
  change.Send();
  return harm;
}

/// The player's row of a boss's ranking, found by the character's id, or added at its foot unscored: the id, rank 0,
/// no challenges and the nick, with what `start` fills of the ranking's own fields.
template <class Row, class Ranking, class Start>
Ref<Row> OwnRow(Session& session, Ranking& ranking, Start start) {
  const Account& account = AccountOf(session);
  const int32_t id = static_cast<int32_t>(account.character->gcid);
  if (Ref<Row> row = ranking->Find([&](const Ref<Row>& each) { return each->id == id; })) return row;
  const Ref<Row> row = Make<Row>([&](auto& r) {
    r.id = id;
    r.rank = 0;
    r.times = 0;
    r.nick = account.character->nick.value_or("");
    start(r);
  });
  ranking->push_back(row);
  return row;
}

/// A ranking sorted by `score`, highest first, and its places numbered from 1.
template <class Ranking, class Score>
void Reorder(Ranking& ranking, Score score) {
  ranking->Sort([&](const auto& a, const auto& b) { return score(*a) > score(*b); });
  for (int i = 0; i < ranking.size(); ++i) ranking[i]->rank = i + 1;
}

void FinishOld(Session& session, Guild& guild, bool is_win) {
  Old::GangBossBase& boss = OldBossOf(session, guild);
  const int64_t harm = HitAndReward<Old::M2C_GANG_BOSS_HP_UPDATE>(session, boss, is_win);
  // The battle's score, which the result shows and the ranking adds up.
  const int64_t harm_score = harm / kHarmPerPoint;
  const int64_t kill_score = boss.hp == 0 ? kKillScore : 0;
  const Ref<Old::gangBossToplistItem> row =
      OwnRow<Old::gangBossToplistItem>(session, guild.old_ranking, [](auto& r) { r.score = 0; });
  row->score = row->score + harm_score + kill_score;
  row->times = row->times + 1;
  Reorder(guild.old_ranking, [](const auto& r) { return r.score; });
  if (kill_score > 0) PostOldRanking(session, guild, kRankingKilled);
  session.Send(Make<Old::M2C_GANG_BOSS_FINISH>([&](auto& r) {
    r.harm_score = harm_score;
    r.kill_score = kill_score;
    r.gang_boss_info = OldBossState(session, guild);
    r.is_kill = boss.hp == 0;
    r.rewards = Array{Make<PackChEquip::gift_equip>([](auto& g) {
      g.equip_id = kBoxItem;
      g.equip_num = kBoxesOfABattle;
    })};
  }));
}

/// The fight as a line of the guild's reports, the killing blow of its own kind; the oldest give way past thirty.
void AddReportLine(Guild& guild, const std::string& nick, int64_t harm, bool killed) {
  const int32_t number = guild.new_line_count.value_or(0) + 1;
  guild.new_line_count = number;
  guild.new_lines.Ensure().push_back(Make<GuildBossLine>([&](auto& line) {
    line.number = number;
    line.harm = Make<PackWorldBossActive::WorldBossHarm>([&](auto& h) {
      h.harm = harm;
      h.nick = nick;
      h.type = killed ? kKillLine : 0;
    });
  }));
  while (guild.new_lines.size() > kLinesKept) guild.new_lines->RemoveAt(0);
}

void FinishNew(Session& session, Guild& guild, bool is_win) {
  New_::GangBossBase& boss = NewBossOf(session, guild);
  const int64_t harm = HitAndReward<New_::M2C_GANG_BOSS_NEW_HP_UPDATE>(session, boss, is_win);
  Account& account = AccountOf(session);
  const std::string key = OwnKey(session);
  if (!guild.new_fighters->Contains(key)) guild.new_fighters->push_back(key);
  const Ref<New_::gangBossToplistItem> row =
      OwnRow<New_::gangBossToplistItem>(session, guild.new_ranking, [&](auto& r) {
    r.harm = 0;
    r.uk = key;
  });
  row->harm = row->harm + harm;
  row->times = row->times + 1;
  // The row shows the player's look and the heroes of the player's last battle.
  row->appear = ConvertUtils::CopyProbufFieldsAs<PackCharacter::CharacterAppearBreif>(AppearOf(account));
  row->heros = GuildStandingOf(session).new_boss_heroes;
  Reorder(guild.new_ranking, [](const auto& r) { return r.harm; });
  GuildStanding& standing = GuildStandingOf(session);
  const int32_t old_evaluate = standing.evaluate;
  standing.evaluate = std::min(5, old_evaluate + (is_win ? 2 : 1));
  const bool killed = boss.hp == 0;
  const int32_t killed_star = boss.star;
  if (killed) {
    // A kill ends the period: the next boss comes a star higher after the pause.
    guild.new_kills = guild.new_kills + 1;
    boss.star = std::min<int32_t>(boss.star + 1, kMaxStar);
    boss.end_time = ServerTimeSec();
    boss.next_time = ServerTimeSec() + kNextBossAfter;
  }
  AddReportLine(guild, account.character->nick.value_or(""), harm, killed);
  if (killed) RewardTheFighters(session, guild, boss, killed_star, kRewardWon);
  session.Send(Make<New_::M2C_GANG_BOSS_NEW_FINISH>([&](auto& r) {
    r.old_evaluate = old_evaluate;
    r.new_evaluate = standing.evaluate;
    r.gang_boss_info = NewBossState(session, guild);
    r.is_kill = killed;
    r.rewards = Array{Make<PackChEquip::gift_equip>([](auto& g) {
      g.equip_id = kBoxItem;
      g.equip_num = kBoxesOfABattle;
    })};
    r.harm = static_cast<int32_t>(harm);
  }));
}

}  // namespace

void SendOldBossState(Session& session, Guild& guild) {
  session.Send(OldBossState(session, guild));
  // The server tells the next boss as it comes, which the guild window's countdown waits for.
  session.At("old_guild_boss", int64_t{guild.old_boss->next_time} * 1000, [](Session& player) {
    if (const Ref<Guild> own = OwnGuild(player)) SendOldBossState(player, *own);
  });
}

void UseGuildBossTickets(Session& session, int32_t count) {
  GiveBackUses(session, CounterDefs::COUNTER_BASE_ID_GANG_BOSS, count);
}

HANDLE(C2B_GANG_BOSS_SET_NEXT_STAR) {
  const Ref<Guild> guild = OwnGuildOrRefuse(session, "the next star of no guild");
  if (!guild) return;
  const auto member = MemberOf(*guild, OwnKey(session));
  if (member->gang_job.value_or(0) < kBossJobDeputy) return Refuse(session, ErrorRow::GuildJobTooLow, "the next star");
  Old::GangBossBase& boss = OldBossOf(session, *guild);
  if (request->next_star < 1 || request->next_star > boss.max_star)
    return Refuse(session, Format("a next star of {0}", request->next_star));
  boss.next_star = request->next_star;
  session.Send(Echo<Old::B2C_GANG_BOSS_SET_NEXT_STAR>(request));
}

HANDLE(C2B_GANG_BOSS_TOPLIST) {
  const Ref<Guild> guild = OwnGuildOrRefuse(session, "the old boss's ranking of no guild", kBossNeeds);
  if (!guild) return;
  OldBossOf(session, *guild);
  session.Send(Make<Old::B2C_GANG_BOSS_TOPLIST>([&](auto& r) { r.toplist = guild->old_ranking; }));
}

HANDLE(C2B_GANG_BOSS_ENTRY) {
  const Ref<Guild> guild = OwnGuildOrRefuse(session, "the old boss of no guild");
  if (!guild) return;
  const Old::GangBossBase& boss = OldBossOf(session, *guild);
  if (boss.hp == 0 || IsOver(boss.end_time))
    return Refuse(session, ErrorRow::GuildBossClosed, "the old boss after its end");
  Required<int32_t>& times = OldTimesOf(session, boss);
  if (times < 1) {
    if (request->use_equip.value_or(0) != 1)
      return Refuse(session, ErrorRow::NoGuildBossChallengeLeft, "the old boss without a challenge");
    AccountChange change(session, AccountOf(session));
    if (!change.TakeItem(kTicket, 1)) return Refuse(session, ErrorRow::TooFewOfTheItem, "the old boss's ticket");
    change.Send();
  } else {
    times = times - 1;
  }
  StartBossFight(session, kOldScene, kOldSort, boss.boss_id.value_or(kOldBoss), request->zhenrong_id.value_or(0));
}

HANDLE(C2M_GANG_BOSS_NEW_INFO) {
  const Ref<Guild> guild = OwnGuildOrRefuse(session, "the new boss of no guild", kBossNeeds);
  if (!guild) return;
  session.Send(NewBossState(session, *guild));
}

HANDLE(C2B_GANG_BOSS_NEW_TOPLIST) {
  const Ref<Guild> guild = OwnGuildOrRefuse(session, "the new boss's ranking of no guild", kBossNeeds);
  if (!guild) return;
  NewBossOf(session, *guild);
  session.Send(Make<New_::B2C_GANG_BOSS_NEW_TOPLIST>([&](auto& r) { r.toplist = guild->new_ranking; }));
}

HANDLE(C2B_GANG_BOSS_NEW_PK_HISTORY) {
  const Ref<Guild> guild = OwnGuildOrRefuse(session, "the new boss's reports of no guild", kBossNeeds);
  if (!guild) return;
  // The request's timestamp is the number of the last line that the member has, which the reply moves on.
  const int32_t after = request->timestamp;
  session.Send(Make<New_::B2C_GANG_BOSS_NEW_PK_HISTORY>([&](auto& r) {
    r.harms = Repeated<PackWorldBossActive::WorldBossHarm>::Make();
    for (const Ref<GuildBossLine>& line : guild->new_lines) {
      if (line->number > after) r.harms->push_back(line->harm);
    }
    r.timestamp = guild->new_line_count.value_or(0);
  }));
}

HANDLE(C2M_GANG_BOSS_NEW_ENTRY) {
  const Ref<Guild> guild = OwnGuildOrRefuse(session, "the new boss of no guild");
  if (!guild) return;
  const New_::GangBossBase& boss = NewBossOf(session, *guild);
  if (boss.hp == 0 || IsOver(boss.end_time))
    return Refuse(session, ErrorRow::GuildBossClosed, "the new boss after its period");
  if (!UseLeftOrRefuse(session, CounterDefs::COUNTER_BASE_ID_GANG_BOSS, "the new boss without an attempt",
                       ErrorRow::NoGuildBossChallengeLeft))
    return;
  // Spent as the battle starts, as in every mode: a battle left unfinished costs its attempt too.
  TakeUse(session, CounterDefs::COUNTER_BASE_ID_GANG_BOSS);
  StartBossFight(session, kNewScene, kNewSort, boss.boss_id.value_or(kNewBoss), request->zhenrong_id.value_or(0));
}

FIGHT_FINISH(GuildBoss) {
  GuildStanding& standing = GuildStandingOf(session);
  const int32_t sort = std::exchange(standing.fighting, 0);
  const Ref<Guild> guild = OwnGuild(session);
  if (!guild) return;
  CountDailyTasks(session, TaskDefs::TASK_TYPE_CNT_GANG_BOSS_JOIN);
  if (sort == kOldSort) return FinishOld(session, *guild, request->is_win);
  if (sort == kNewSort) FinishNew(session, *guild, request->is_win);
}

}  // namespace dravik::sandbox
