// The arena's ladder: the player's standing, four opponents on offer (three of the roster and a robot), attacks fought
// against their defences, the fight log with two attacks on the player's base, revenges and two re-fights a day.

#include "sandbox/server/modes/arena.h"

#include "battle/protocol/fight_info.h"
#include "battle/protocol/fight_messages.h"
#include "data/defs/character_defs.h"
#include "data/defs/common_defs.h"
#include "data/defs/equip_defs.h"
#include "data/defs/task_defs.h"
#include "data/entity/mode.h"
#include "features/arena/arena_messages.h"
#include "features/hero/hero_messages.h"
#include "net/records/character.h"
#include "net/records/character_messages.h"
#include "net/records/counters.h"
#include "sandbox/server/campaign/fights.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/accounts/players.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/mode_fight.h"
#include "sandbox/server/game/price.h"
#include "sandbox/server/game/tables/sample_tables.h"
#include "sandbox/server/tasks.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_SANDBOX_ARENA_RECORDS);

namespace dravik::sandbox {

using namespace PackArena;

namespace {

constexpr int32_t kFirstClass = 1;
constexpr int32_t kStartScore = 700;
/// Arena ids of players follow the robots' and the roster's.
constexpr int32_t kFirstPlayerId = 1000;
constexpr int32_t kRobotId = -1;
constexpr int32_t kArenaScene = 20001;
constexpr int32_t kRefreshTicket = 21010545;
constexpr int32_t kHonour = 21010004;
constexpr int32_t kHonourOfWin = 20;
constexpr int32_t kSilverOfWin = 2000;
constexpr int32_t kIronOfWin = 400;
constexpr int32_t kWinScore = 300;
constexpr int32_t kLoseScore = 50;
constexpr int32_t kRefightsADay = 2;
constexpr int32_t kRivalsOnOffer = 3;
constexpr int32_t kWin = 1;
constexpr int32_t kLoss = 2;
/// The newest fights of a player's log that the arena keeps, the oldest going first.
constexpr int kLogsKept = 50;
/// The roster's players that attacked the new player's base, and what the lost attack took.
constexpr int32_t kSampleSilverLost = 1500;
constexpr int32_t kSampleScoreLost = 50;

/// What the arena keeps of a player beside the standing: the opponents on offer, the log and the attack under way.
struct ArenaLadder : IPBData {
  RECORD(ArenaLadder);
  FIELD(1, Repeated<ArenaEnemy>, enemies);
  FIELD(2, Repeated<ArenaPkLog>, logs);  ///< Oldest first.
  FIELD(3, Required<int32_t>, readed_pklog);
  FIELD(4, Repeated<int32_t>, revenges);
  FIELD(5, Required<int32_t>, next_log_id);
  FIELD(6, Required<int32_t>, refights_used);   ///< Today's.
  FIELD(7, Required<int32_t>, fought);          ///< The opponent's arena id of the attack under way.
  FIELD(8, Required<int32_t>, revenged);        ///< The log entry that the attack under way answers, or 0.
  FIELD(9, Required<int32_t>, first_rival);     ///< Where the roster's next offer begins.
  FIELD(10, Optional<int32_t>, fought_lineup);  ///< The line-up of the attack under way, which its log entry shows.
  FIELD(11, Optional<bool>, day_reward_taken);  ///< Today's reward of the class.

  static void Seed(Session& session, ArenaLadder& ladder);
};

int32_t ArenaIdOf(size_t roster_index) { return static_cast<int32_t>(roster_index) + 1; }

Repeated<EnemyHeroBase> HeroBasesOf(const Array<Ref<PackHero::HeroDetail>>& heroes) {
  Array<Ref<EnemyHeroBase>> bases;
  for (const auto& hero : heroes) {
    bases.push_back(Make<EnemyHeroBase>([&](auto& h) {
      h.hero_id = hero->hero_id;
      h.level = hero->level.value_or(1);
      h.ch_hero_id = hero->ch_hero_id;
    }));
  }
  return bases;
}

Ref<ArenaReward> RewardOf() {
  return Make<ArenaReward>([&](auto& r) {
    r.silver = kSilverOfWin;
    r.iron = kIronOfWin;
    r.win_score = kWinScore;
    r.lose_score = kLoseScore;
  });
}

Ref<ArenaEnemy> RivalOf(size_t index) {
  const OtherPlayer& player = OtherPlayers()[index];
  const Array<Ref<PackHero::HeroDetail>> heroes = EnemyOf(player, WanFaDefs::WANFA_SORT_ID_ARENA_DEFENCE);
  const ValueTable entry = player.standings->Get(std::to_string(WanFaDefs::WANFA_SORT_ID_ARENA_DEFENCE)).AsTable();
  const int32_t score = entry->Get("score").To<int32_t>();
  return Make<ArenaEnemy>([&](auto& e) {
    e.id = ArenaIdOf(index);
    e.nick = player.account.character->nick.value_or("");
    e.arena_level = ArenaClassOf(score);
    e.rank = static_cast<int32_t>(index) + 1;
    e.score = score;
    e.fight_capacity = PowerOf(heroes);
    e.hero_bases = HeroBasesOf(heroes);
    e.reward = RewardOf();
    e.unique_key = player.Key();
    e.timestamp = static_cast<int32_t>(ServerTimeSec());
    e.appear = AppearOf(player.account);
  });
}

/// A sparring robot that the server makes, with the heroes of the roster's last player and no one behind it.
Ref<ArenaEnemy> Robot() {
  const Ref<ArenaEnemy> robot = RivalOf(OtherPlayers().size() - 1);
  robot->id = kRobotId;
  robot->nick = "Sparring Automaton";
  robot->is_robot = 1;
  robot->unique_key = "";
  robot->appear = nullptr;
  robot->arena_level = kFirstClass;
  robot->score = kStartScore;
  return robot;
}

void Offer(ArenaLadder& ladder) {
  const size_t roster = OtherPlayers().size() - 1;  // The last lends the robot its heroes.
  Array<Ref<ArenaEnemy>> enemies;
  for (int32_t i = 0; i < kRivalsOnOffer; ++i) enemies.push_back(RivalOf((ladder.first_rival + i) % roster));
  enemies.push_back(Robot());
  ladder.first_rival = static_cast<int32_t>((ladder.first_rival + kRivalsOnOffer) % roster);
  ladder.enemies = enemies;
}

Ref<ArenaPkChInfo> SideOf(const Account& player) {
  return Make<ArenaPkChInfo>([&](auto& s) {
    // A session without a character yet, as a window's test is, stands as a side without a name.
    s.nick = player.character ? player.character->nick.value_or("") : "";
    if (player.character) s.appear = AppearOf(player);
  });
}

Ref<ArenaPkResult> ResultOf(const Array<Ref<PackHero::HeroDetail>>& heroes, int32_t score, int32_t silver,
                            int32_t new_score) {
  return Make<ArenaPkResult>([&](auto& r) {
    r.score = score;
    r.silver = silver;
    r.fc = PowerOf(heroes);
    r.new_score = new_score;
    r.arena_level = ArenaClassOf(new_score);
    Array<int32_t> ids;
    Array<int32_t> levels;
    for (const auto& hero : heroes) {
      ids.push_back(hero->hero_id);
      levels.push_back(hero->level.value_or(1));
    }
    r.hero_ids = ids;
    r.levels = levels;
  });
}

/// The sample's recordings in content/replays, which the seeded attacks on the base are replayed from.
constexpr std::string_view kHeldDefenceReplay = "arena_defence_held";
constexpr std::string_view kLostDefenceReplay = "arena_defence_lost";

Ref<ArenaPkLog> AttackOnBase(Session& session, ArenaLadder& ladder, size_t roster_index, bool won, int32_t ago) {
  const OtherPlayer& attacker = OtherPlayers()[roster_index];
  const Account& account = AccountOf(session);
  const ArenaStanding& standing = SubjectOf<ArenaStanding>(session);
  const auto defence = FindLineup(account, account.defense_zhenrong ? account.defense_zhenrong->Get(1, 1) : 1);
  const auto defenders = HeroesOf(account, defence);
  const auto attackers = EnemyOf(attacker, WanFaDefs::WANFA_SORT_ID_ARENA_DEFENCE);
  return Make<ArenaPkLog>([&](auto& log) {
    log.id = NextOf(ladder.next_log_id);
    log.attacker_id = ArenaIdOf(roster_index);
    log.attacked_id = standing.arena_id;
    log.is_win = won ? kWin : kLoss;
    log.attacker_info = SideOf(attacker.account);
    log.attacked_info = SideOf(account);
    log.attacker_result = ResultOf(attackers, won ? kSampleScoreLost : -kSampleScoreLost, 0, kStartScore);
    log.attacked_result =
        ResultOf(defenders, won ? -kSampleScoreLost : kSampleScoreLost, won ? -kSampleSilverLost : 0, standing.score);
    log.timestamp = static_cast<int32_t>(ServerTimeSec()) - ago;
    log.md5 = Format("{0:x}", log.id * 2654435761U);
    log.random = log.id * 7919;
    log.replay_id = std::string(won ? kLostDefenceReplay : kHeldDefenceReplay);
  });
}

Ref<M2C_ARENA_GET_ARENA_INFO> InfoOf(Session& session) {
  const ArenaStanding& standing = SubjectOf<ArenaStanding>(session);
  return Make<M2C_ARENA_GET_ARENA_INFO>([&](auto& r) {
    r.arena = Make<ChArenaInfo>([&](auto& a) {
      a.arena_level = standing.arena_level;
      a.rank = 0;
      a.score = standing.score;
      a.id = standing.arena_id;
      a.max_arena_level = standing.max_arena_level;
    });
    r.enemies = SubjectOf<ArenaLadder>(session).enemies;
    r.over_day_rewards =
        Make<ArenaOverDayRewards>([&](auto& o) { o.next_tm = static_cast<int32_t>((ServerDay() + 1) * kDay); });
  });
}

Ref<M2C_ARENA_CH_LOG_INFO> LogInfoOf(Session& session) {
  const ArenaLadder& ladder = SubjectOf<ArenaLadder>(session);
  const int32_t own = SubjectOf<ArenaStanding>(session).arena_id;
  int32_t last_attacked = 0;
  int32_t last_log = 0;
  for (const auto& log : *ladder.logs) {
    last_log = std::max<int32_t>(last_log, log->id);
    if (log->attacked_id == own) last_attacked = std::max<int32_t>(last_attacked, log->id);
  }
  return Make<M2C_ARENA_CH_LOG_INFO>([&](auto& r) {
    r.last_attacked = last_attacked;
    r.last_log = last_log;
    r.readed_pklog = ladder.readed_pklog;
    r.revenges = ladder.revenges.Copy();
  });
}

Ref<ArenaEnemy> EnemyNamed(Session& session, int32_t arena_id) {
  const ArenaLadder& ladder = SubjectOf<ArenaLadder>(session);
  if (const auto listed = ladder.enemies->Find([&](const auto& e) { return e->id == arena_id; })) return listed;
  const auto& roster = OtherPlayers();
  if (arena_id >= 1 && arena_id <= std::ssize(roster)) return RivalOf(arena_id - 1);
  return nullptr;
}

void SendArenaBattle(Session& session, const FightSetUp& set_up) {
  SendEntry(session, kArenaScene);
  session.Send(Make<M2C_ARENA_FIGHT_INFO>([&](auto& r) { r.fight_info = set_up; }));
}

/// The character's copy of the class, which the profile and the tasks read, follows the standing.
void SendClass(Session& session, const ArenaStanding& standing) {
  const Ref<PackCharacter::Character>& character = AccountOf(session).character;
  character->arena_level = standing.arena_level;
  character->max_arena_level = standing.max_arena_level;
  session.Send(Make<PackCharacter::M2C_CHARACTER_UPDATE_ATTRIB>([&](auto& r) {
    r.ch = Make<PackCharacter::Character>([&](auto& c) {
      c.gcid = character->gcid;
      c.arena_level = standing.arena_level;
      c.max_arena_level = standing.max_arena_level;
    });
  }));
}

}  // namespace

int32_t ArenaClassOf(int32_t score) {
  const auto row = FindSampleRow<entity::ArenaLevel>(
      "ArenaLevel", [&](const auto& level) { return level->min <= score && score <= level->max; });
  return row ? row->id : kFirstClass;
}

void ArenaStanding::Seed(Session& session, ArenaStanding& standing) {
  standing.arena_level = kFirstClass;
  standing.score = kStartScore;
  standing.max_arena_level = kFirstClass;
  // A session that has not logged in a character yet, as a window's test is, takes the first id.
  const Ref<PackCharacter::Character>& character = AccountOf(session).character;
  standing.arena_id = kFirstPlayerId + (character ? static_cast<int32_t>(character->gcid % kFirstPlayerId) : 0);
}

void ArenaLadder::Seed(Session& session, ArenaLadder& ladder) {
  ladder.readed_pklog = 0;
  ladder.revenges = Array<int32_t>{};
  ladder.next_log_id = 1;
  ladder.refights_used = 0;
  ladder.fought = 0;
  ladder.revenged = 0;
  ladder.first_rival = 0;
  ladder.logs = Array<Ref<ArenaPkLog>>{};
  // A held attack of a day ago, then a lost one of an hour ago, which the player has not read; no one has attacked a
  // newcomer yet, whose town would otherwise turn to the harbour that it cannot open yet.
  if (!IsNewcomer(session)) {
    ladder.logs->push_back(AttackOnBase(session, ladder, 3, false, static_cast<int32_t>(kDay)));
    ladder.logs->push_back(AttackOnBase(session, ladder, 4, true, 3600));
  }
  Offer(ladder);
}

LOGIN_STEP(ArenaLog) { session.Send(LogInfoOf(session)); }

HANDLE(C2M_ARENA_GET_ARENA_INFO) { session.Send(InfoOf(session)); }

/// Silver by the class's price, or a refresh ticket; the new opponents come with the standing.
HANDLE(C2M_ARENA_REFRESH) {
  const ArenaStanding& standing = SubjectOf<ArenaStanding>(session);
  const auto row = FindSampleRow<entity::ArenaLevel>(
      "ArenaLevel", [&](const auto& level) { return level->id == standing.arena_level; });
  AccountChange change(session, AccountOf(session));
  const Price price = request->use_ticket.value_or(false) ? Price{.items = {{kRefreshTicket, 1}}}
                                                          : Price{.silver = row ? row->refresh_silver : 0};
  if (!Pay(change, price)) return Refuse(session, "a refresh of the arena's opponents without its price");
  change.Send();
  Offer(SubjectOf<ArenaLadder>(session));
  session.Send(InfoOf(session));
}

/// An opponent on offer, or a revenge's attacker, fought with the line-up named; a ticket each, but a re-fight takes
/// one of the day's instead.
HANDLE(C2M_ARENA_START_PK) {
  ArenaLadder& ladder = SubjectOf<ArenaLadder>(session);
  const Ref<ArenaEnemy> enemy = EnemyNamed(session, request->arena_id);
  if (!enemy) return Refuse(session, Format("an attack on arena id {0}", *request->arena_id));
  Account& account = AccountOf(session);
  const auto lineup = FindLineup(account, request->zhenrong_id.value_or(0));
  const auto heroes = HeroesOf(account, lineup);
  if (heroes.empty()) return Refuse(session, "an arena attack without a line-up");
  const int32_t fanji = request->fanji ? *request->fanji->id : 0;
  if (fanji != 0 && ladder.revenges->Contains(fanji)) return Refuse(session, "a revenge already taken");
  const bool refight = request->refight.value_or(false);
  if (refight) {
    if (ladder.refights_used >= kRefightsADay) return Refuse(session, "a re-fight past the day's");
    ladder.refights_used = ladder.refights_used + 1;
  } else {
    if (!UseLeftOrRefuse(session, CounterDefs::COUNTER_BASE_ID_ARENA_TIMES, "an arena attack without a ticket")) return;
    TakeUse(session, CounterDefs::COUNTER_BASE_ID_ARENA_TIMES);
  }
  ladder.fought = enemy->id;
  ladder.fought_lineup = *lineup->id;
  ladder.revenged = fanji;
  const OtherPlayer* rival = enemy->is_robot.value_or(0) == 1 ? nullptr : FindOtherPlayer(*enemy->unique_key);
  StartModeFight(session, {.scene = kArenaScene,
                           .mode = "Arena",
                           .line_up = heroes,
                           .enemy = rival ? EnemyOf(*rival, WanFaDefs::WANFA_SORT_ID_ARENA_DEFENCE)
                                          : Array<Ref<PackHero::HeroDetail>>{},
                           .seed = TakeFightSeed(),
                           .send = SendArenaBattle});
}

/// The rewards and the score; the opponent comes again with a new timestamp before the end, and the log's state and
/// the new standing after it.
FIGHT_FINISH(Arena) {
  ArenaLadder& ladder = SubjectOf<ArenaLadder>(session);
  ArenaStanding& standing = SubjectOf<ArenaStanding>(session);
  Account& account = AccountOf(session);
  const Ref<ArenaEnemy> enemy = EnemyNamed(session, std::exchange(ladder.fought, 0));
  const int32_t revenged = std::exchange(ladder.revenged, 0);
  if (!enemy) return;
  CountDailyTasks(session, TaskDefs::TASK_TYPE_CNT_ARENA_JOIN);
  const bool won = request->is_win;
  const auto old_dt = Make<ArenaBattleResult>([&](auto& r) {
    r.arena_level = standing.arena_level;
    r.score = standing.score;
  });
  standing.score = won ? standing.score + kWinScore : std::max<int32_t>(standing.score - kLoseScore, 0);
  standing.arena_level = ArenaClassOf(standing.score);
  const bool first_reach = standing.arena_level > standing.max_arena_level;
  standing.max_arena_level = std::max<int32_t>(standing.max_arena_level, standing.arena_level);
  if (standing.arena_level != old_dt->arena_level) SendClass(session, standing);

  Array<Ref<PackReward::RewardEquipItem>> equips;
  if (won) {
    const Array<std::pair<int32_t, int64_t>> rewards{{EquipDefs::FUNCTION_EQUIP_ID_SILVER, kSilverOfWin},
                                                     {EquipDefs::FUNCTION_EQUIP_ID_IRON, kIronOfWin},
                                                     {kHonour, kHonourOfWin}};
    AccountChange change(session, account);
    change.AddItems(rewards);
    change.Send();
    for (const auto& [item, count] : rewards) {
      equips.push_back(Make<PackReward::RewardEquipItem>([&](auto& e) {
        e.equip_id = static_cast<uint32_t>(item);
        e.num = static_cast<uint32_t>(count);
      }));
    }
    if (revenged != 0) ladder.revenges->push_back(revenged);
  }

  const auto lineup = FindLineup(account, ladder.fought_lineup.value_or(0));
  ladder.fought_lineup = 0;
  const auto lineup_heroes = HeroesOf(account, lineup);
  const OtherPlayer* rival = enemy->is_robot.value_or(0) == 1 ? nullptr : FindOtherPlayer(*enemy->unique_key);
  const auto foes =
      rival ? EnemyOf(*rival, WanFaDefs::WANFA_SORT_ID_ARENA_DEFENCE) : Array<Ref<PackHero::HeroDetail>>{};
  ladder.logs->push_back(Make<ArenaPkLog>([&](auto& log) {
    log.id = NextOf(ladder.next_log_id);
    log.attacker_id = standing.arena_id;
    log.attacked_id = enemy->id;
    log.is_win = won ? kWin : kLoss;
    log.attacker_info = SideOf(account);
    log.attacked_info = Make<ArenaPkChInfo>([&](auto& s) {
      s.nick = *enemy->nick;
      s.appear = enemy->appear;
    });
    log.attacker_result =
        ResultOf(lineup_heroes, won ? kWinScore : -kLoseScore, won ? kSilverOfWin : 0, standing.score);
    log.attacked_result = ResultOf(foes, 0, 0, enemy->score);
    log.timestamp = static_cast<int32_t>(ServerTimeSec());
    log.md5 = Format("{0:x}", log.id * 2654435761U);
    log.random = log.id * 7919;
    log.replay_id = SubjectOf<Fight>(session).replay_id;
  }));
  while (ladder.logs->size() > kLogsKept) ladder.logs->RemoveAt(0);

  enemy->timestamp = static_cast<int32_t>(ServerTimeSec());
  session.Send(Make<M2C_ARENA_ENEMY_INFO_UPDATE>([&](auto& r) { r.enemy = enemy; }));
  session.Send(Make<M2C_ARENA_BATTLE_FIN>([&](auto& r) {
    r.end_type = won ? kWin : kLoss;
    r.old_dt = old_dt;
    r.new_dt = Make<ArenaBattleResult>([&](auto& n) {
      n.arena_level = standing.arena_level;
      n.score = standing.score;
    });
    r.equips = equips;
    if (first_reach) r.is_first_reach_lv = true;
    if (!won) {
      r.refight = Make<Refight>([&](auto& f) {
        f.refight_times = ladder.refights_used;
        f.fight_total_times = kRefightsADay;
      });
    }
  }));
  session.Send(LogInfoOf(session));
  // The new standing, which the arena's home draws when the town opens it again after the fight.
  session.Send(InfoOf(session));
}

void UseArenaTickets(Session& session, int32_t count) {
  GiveBackUses(session, CounterDefs::COUNTER_BASE_ID_ARENA_TIMES, count);
}

ON_NEW_DAY(ArenaDay) {
  ArenaLadder& ladder = SubjectOf<ArenaLadder>(session);
  ladder.refights_used = 0;
  ladder.day_reward_taken = false;
}

/// Answered by the log's state. The reply that the opcode list names, 4961, has no record and the client reads none, so
/// it is not sent.
HANDLE(C2M_ARENA_MARK_READED) {
  ArenaLadder& ladder = SubjectOf<ArenaLadder>(session);
  ladder.readed_pklog = std::max<int32_t>(ladder.readed_pklog, request->readed_pklog);
  session.Send(LogInfoOf(session));
}

/// The whole log, which the client orders.
HANDLE(C2M_ARENA_GET_PK_LOG) {
  session.Send(Make<M2C_ARENA_GET_PK_LOG>([&](auto& r) { r.pk_logs = SubjectOf<ArenaLadder>(session).logs.Copy(); }));
}

HANDLE(C2M_ARENA_GET_TARGET_ARENA_INFO) {
  const Ref<ArenaEnemy> target = EnemyNamed(session, request->arena_id);
  if (!target) return Refuse(session, Format("the card of arena id {0}", *request->arena_id));
  session.Send(Make<M2C_ARENA_GET_TARGET_ARENA_INFO>([&](auto& r) { r.arena = target; }));
}

/// The day's reward of the player's class, once until the next midnight.
HANDLE(C2M_ARENA_FETCH_OVER_DAY_REWARD) {
  const ArenaStanding& standing = SubjectOf<ArenaStanding>(session);
  const auto row = FindSampleRow<entity::ArenaLevel>(
      "ArenaLevel", [&](const auto& level) { return level->id == standing.arena_level; });
  if (!row) return Refuse(session, "the day's reward of no class");
  ArenaLadder& ladder = SubjectOf<ArenaLadder>(session);
  if (ladder.day_reward_taken.value_or(false)) {
    return Refuse(session, ErrorRow::ArenaDayRewardTaken, "the day's reward of the class a second time");
  }
  ladder.day_reward_taken = true;
  AccountChange change(session, AccountOf(session));
  change.AddItems(row->day_rewards);
  change.Send();
  session.Send(Make<M2C_ARENA_FETCH_OVER_DAY_REWARD>([&](auto& r) {
    r.over_day_rewards =
        Make<ArenaOverDayRewards>([&](auto& o) { o.next_tm = static_cast<int32_t>((ServerDay() + 1) * kDay); });
  }));
}

}  // namespace dravik::sandbox
