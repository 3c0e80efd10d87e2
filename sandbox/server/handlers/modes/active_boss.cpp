// The season boss of the period activities: one boss for each activity and difficulty, shared by every player of the
// sandbox, whose players are ranked by points. A rival's line comes every nine seconds; a fight takes a ticket of the
// activity's sub-counter and is scored by its rounds and damage as the battle counted them and by stand-ins for the
// engine's other figures; at the activity's end every player with points gets the grade's reward of each difficulty in
// the mailbox.

#include "sandbox/server/modes/active_boss.h"

#include <algorithm>

#include "battle/protocol/fight_info.h"
#include "battle/protocol/fight_messages.h"
#include "data/defs/character_defs.h"
#include "data/entity/activities/activity.h"
#include "data/entity/battle.h"
#include "features/boss/active/active_boss_messages.h"
#include "features/boss/active/point_rank_messages.h"
#include "features/boss/world/world_boss_messages.h"
#include "features/hero/hero_messages.h"
#include "features/lineup/zhenrong_messages.h"
#include "net/records/active.h"
#include "net/records/character.h"
#include "net/records/counters.h"
#include "sandbox/server/activities.h"
#include "sandbox/server/campaign/fights.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/accounts/players.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/mode_fight.h"
#include "sandbox/server/game/server_wide.h"
#include "sandbox/server/game/tables/sample_tables.h"
#include "sandbox/server/modes/boss_lines.h"
#include "sandbox/server/modes/mode_reward.h"

namespace dravik::sandbox {

using namespace PackWorldBossActive;
using namespace PackPointRank;

namespace {

constexpr int32_t kScene = 90001;
// The sort_id by which BossFunctionOf picks the boss's row among the functions of an activity's
// suit.
constexpr int32_t kBossFunction = 1;
constexpr int32_t kRewardModule = 15;
// Handed to the fight at its start, and the cap on the rounds that the finish message reports.
constexpr int32_t kRounds = 10;
constexpr int32_t kFirstMode = 15;  ///< The line-up modes 15 to 17 of the difficulties 1 to 3.
// StandingOf looks for no next grade from here up; a higher number is a better grade.
constexpr int32_t kTopGrade = 5;
// The num_sort_id of a tier whose ranges are places; other tiers are read as percentages of the
// players ahead.
constexpr int32_t kRanksByPlace = 1;
// At this star Revive still refills the boss but raises it no further, so the most health is
// 400,000 × 3 × 10 = 12,000,000.
constexpr int32_t kMaxStar = 10;
/// The bosses of the difficulties 1 to 3.
constexpr int32_t kBosses[] = {30311, 30312, 30313};

// The fight's stand-ins for what the engine would count.
constexpr int32_t kRoundPoints = 200;
// Given for a win, whatever the rounds or losses were.
constexpr int32_t kPerfectPoints = 100;
// Reported as the longest combo; kComboPoints is a flat figure and isn't worked out from it.
constexpr int32_t kCombo = 5;
constexpr int32_t kComboPoints = 150;
// Whole points: harm of 12,345 gives 123.
constexpr int32_t kHarmPerPoint = 100;
constexpr int32_t kKillPoints = 500;
// A percentage of the base points, so 120 adds a fifth.
constexpr int32_t kBonusPerc = 120;
constexpr int kBonusHeroes = 2;

/// The boss of one activity and difficulty, for every player of the sandbox.
struct Boss {
  // Raised by Revive after a kill; together with the difficulty it sets max_hp.
  int32_t star = 1;
  // 0 means slain, and stays so until Revive runs.
  int64_t hp = 0;
  int64_t max_hp = 0;
  std::string last_killer;
  std::string last_killer_uk;
  /// The lines, oldest first, each with the second it came.
  HarmLines<WorldBossHarm> lines;
  // How far the rivals' lines have been filled in. It starts at the second of the boss's making,
  // so no lines are owed for the time before.
  int32_t rivals_until = 0;
  Array<Ref<KillerInfo>> killers;
};

// Difficulty 2 at star 3 has 400,000 × 2 × 3 = 2,400,000. The first factor is 64 bits wide, so the
// whole product is.
int64_t MaxHpOf(int32_t difficulty, int32_t star) { return int64_t{400'000} * difficulty * star; }

// Makes the boss at full health the first time its key is asked for. The reference stays valid
// while other bosses are added, since a std::map doesn't move its entries.
Boss& BossOf(int32_t active_id, int32_t difficulty) {
  auto& bosses = ServerWide<std::map<std::pair<int32_t, int32_t>, Boss>>();
  const auto [found, made] = bosses.try_emplace({active_id, difficulty});
  Boss& boss = found->second;
  if (made) {
    boss.max_hp = boss.hp = MaxHpOf(difficulty, boss.star);
    boss.rivals_until = ServerTimeSec();
  }
  return boss;
}

/// A slain boss comes back a star higher at the next look.
void Revive(Boss& boss, int32_t difficulty) {
  // Run by InfoOf and the entry to a fight, but not by the finish, which still has to report the
  // slain boss at 0. A difficulty 1 boss slain at star 1 returns at star 2 with 800,000.
  if (boss.hp > 0) return;
  boss.star = std::min(boss.star + 1, kMaxStar);
  boss.max_hp = boss.hp = MaxHpOf(difficulty, boss.star);
}

/// The roster's lines up to now, one every nine seconds, each a little of the boss's health.
void AddRivalLines(Boss& boss) {
  // A rival's harm grows with its power: 20,000 gives 500 + 500 = 1,000.
  AddRosterLines(boss.lines, boss.rivals_until, boss.hp, ServerTimeSec(),
                 [](const OtherPlayer& rival) -> int64_t { return 500 + rival.power / 40; });
}

// Activity 12 at difficulty 3 gives 123, which the fight's finish splits again with / 10 and % 10.
// That holds while difficulties have one digit, and as they start at 1, a real fight's key is
// never the 0 that stands for no fight.
int32_t KeyOf(int32_t active_id, int32_t difficulty) { return active_id * 10 + difficulty; }

// Two lookups: the activity's row gives its suit, and the suit's row of the boss kind gives the
// times and tickets. Null if either is missing, which callers take as an activity without a boss.
Ref<entity::ActiveEntraceFunction> BossFunctionOf(int32_t active_id) {
  const Ref<entity::ActiveEntraceBase> activity = FindSampleRow<entity::ActiveEntraceBase>(
      "ActiveEntraceBase", [&](const auto& row) { return row->id == active_id; });
  if (!activity) return nullptr;
  return FindSampleRow<entity::ActiveEntraceFunction>("ActiveEntraceFunction", [&](const auto& row) {
    return row->active_suit_id == activity->active_suit_id && row->sort_id == kBossFunction;
  });
}

/// The boss function's window for this player: from the activity's start plus its offset to its duration's end or
/// the activity's.
bool InWindow(Session& session, int32_t active_id, int32_t* end = nullptr) {
  const Ref<PackActive::ActiveList> activity = FindActivityOf(session, active_id);
  const Ref<entity::ActiveEntraceFunction> function = BossFunctionOf(active_id);
  if (!activity || !function) return false;
  // The function's times are in minutes, the activity's in seconds. An activity starting at
  // 1,000,000 with an offset of 30 and a duration of 120 has its boss open from 1,001,800 to
  // 1,009,000.
  const int32_t start = *activity->start_time + function->start_time * 60;
  const int32_t stop = function->duration > 0 ? start + function->duration * 60 : *activity->end_time;
  // Written even when the window is closed, but left untouched when the activity or its boss
  // function is missing.
  if (end) *end = stop;
  const int32_t now = ServerTimeSec();
  return start <= now && now <= stop;
}

/// What a player has of the season bosses: the points by activity and difficulty, and the fight under way.
struct ActiveBossStanding : IPBData {
  RECORD(ActiveBossStanding);
  FIELD(1, IntHash<int32_t>, points);     ///< By activity × 10 + difficulty.
  FIELD(2, Repeated<int32_t>, rewarded);  ///< The activities whose end reward was given.
  FIELD(3, Required<int32_t>, fought);    ///< The key of the fight under way; 0 between fights.
  FIELD(5, Repeated<int32_t>, line_up);   ///< The heroes of the fight under way, for the bonus.

  // Makes the lists and clears the key, so that the code below can use them without first checking
  // that they exist.
  static void Seed(Session& /*session*/, ActiveBossStanding& standing) {
    standing.points.Ensure();
    standing.rewarded.Ensure();
    standing.fought = 0;
    standing.line_up.Ensure();
  }
};

// A key without an entry reads as 0, so a difficulty never fought and one without points are the
// same to the board and the rewards.
int32_t PointsOf(Session& session, int32_t key) { return SubjectOf<ActiveBossStanding>(session).points->Get(key, 0); }

/// A roster player's stand-in points in a difficulty.
int32_t StandInPoints(const OtherPlayer& player, int32_t difficulty) {
  // Power of 20,000 at difficulty 2 gives 1,000 × 2 + 300 = 2,300.
  return static_cast<int32_t>(player.power / 20 * difficulty + 300);
}

/// The board: the roster's stand-ins and the player with points, most points first.
Array<Ref<pointRankData>> BoardOf(Session& session, int32_t active_id, int32_t difficulty) {
  Array<Ref<pointRankData>> board;
  for (const OtherPlayer& player : OtherPlayers()) {
    board.push_back(Make<pointRankData>([&](auto& e) {
      e.ch_name = *player.account.character->nick;
      e.unique_key = player.Key();
      e.value = StandInPoints(player, difficulty);
      // Difficulty 2 shows the rival's line-up of mode 15 + 2 - 1 = 16.
      e.heros = player.BoardHerosOf(kFirstMode + difficulty - 1);
    }));
  }
  const int32_t own = PointsOf(session, KeyOf(active_id, difficulty));
  const Account& account = AccountOf(session);
  // Without points the player isn't on the board; StandingOf then places them behind it.
  if (own > 0 && account.character) {
    board.push_back(Make<pointRankData>([&](auto& e) {
      e.ch_name = *account.character->nick;
      e.unique_key = *account.character->unique_key;
      e.value = own;
      // The player's own row carries empty hero lists instead of none.
      e.heros = Make<PackWorldBoss::Heros>([](auto& h) {
        h.hero_ids = Array<int32_t>();
        h.hero_lvs = Array<int32_t>();
      });
    }));
  }
  // The negated value puts the most points first, and equal points fall back to the name in
  // ascending order, so the ranks don't depend on the order in which rows were added.
  std::ranges::sort(board.span(), [](const Ref<pointRankData>& a, const Ref<pointRankData>& b) {
    return std::tuple(-*a->value, *a->ch_name) < std::tuple(-*b->value, *b->ch_name);
  });
  // Ranks run from 1 without shared places. StandingOf relies on place n being board[n - 1].
  for (int i = 0; i < board.size(); ++i) board[i]->rank_id = i + 1;
  return board;
}

// The rows keep the table's order, which matters to GradeOf: it takes the first tier that fits.
Array<Ref<entity::PointRank>> TiersOf(int32_t active_id, int32_t difficulty) {
  return SampleRows<entity::PointRank>("PointRank").Where([&](const auto& row) {
    return row->activity_id == active_id && row->rank_sort_id == difficulty;
  });
}

/// The grade of a rank among the total: the tier of its places, else of the share of players ahead; 0 without one.
int32_t GradeOf(int32_t active_id, int32_t difficulty, int32_t rank, int32_t total) {
  if (rank <= 0 || total <= 0) return 0;
  // The share counts the players strictly ahead, so the first place has 0 and place 6 of 50 has 5
  // × 100 / 50 = 10.
  const double ahead = static_cast<double>(rank - 1) * 100 / total;
  for (const Ref<entity::PointRank>& tier : TiersOf(active_id, difficulty)) {
    // A tier of places includes both its ends. A tier of shares tests just its upper end, and
    // strictly: a share of 10 misses a right_range of 10 and falls to the next tier, so these rows
    // must come with the smallest range first.
    if (tier->num_sort_id == kRanksByPlace ? tier->left_range <= rank && rank <= tier->right_range
                                           : ahead < tier->right_range) {
      return tier->evaluate;
    }
  }
  return 0;
}

/// The player's own standing: rank, points, grade, and the points that the next grade asks.
Ref<pointRatioRankData> StandingOf(Session& session, int32_t active_id, int32_t difficulty,
                                   const Array<Ref<pointRankData>>& board) {
  const Ref<PackCharacter::Character>& character = AccountOf(session).character;
  const std::string key = character ? *character->unique_key : "";
  const int own = board.FindIndex([&](const auto& e) { return *e->unique_key == key; });
  // A player who isn't on the board counts as one more and stands last: with 30 rows, rank 31 of
  // 31 with 0 points.
  const int32_t total = own >= 0 ? board.size() : board.size() + 1;
  const int32_t rank = own >= 0 ? own + 1 : total;
  const int32_t value = own >= 0 ? *board[own]->value : 0;
  // Without points there is no grade, even if the last place would fall into a tier.
  const int32_t grade = value > 0 ? GradeOf(active_id, difficulty, rank, total) : 0;
  int32_t next_point = 0;
  int32_t next_mark = 0;
  // At the top grade next_point and next_mark stay 0, as they do when no better place is found.
  if (grade < kTopGrade) {
    // The nearest place above whose grade is better: one point more than the points held there.
    for (int32_t place = rank - 1; place >= 1; --place) {
      const int32_t better = GradeOf(active_id, difficulty, place, total);
      if (better > grade) {
        // For rank 8 with grade 2, if places 7 and 6 also have grade 2 and place 5 has grade 3
        // with 4,100 points, the answer is 4,101 points for grade 3. The extra point is needed
        // because a tie is settled by name.
        next_point = *board[place - 1]->value + 1;
        next_mark = better;
        break;
      }
    }
  }
  return Make<pointRatioRankData>([&](auto& r) {
    r.rank_id = rank;
    r.value = value;
    r.total_player_num = total;
    r.rank_mark = grade;
    r.next_point = next_point;
    r.next_mark = next_mark;
  });
}

// The difficulty must be 1 to 3, since it indexes kBosses. Asking changes the shared boss: a slain
// one is revived first, so that the rivals' lines are then added with the new health and not with
// 0.
Ref<ActiveBossInfo> InfoOf(Session& session, int32_t active_id, int32_t difficulty) {
  Boss& boss = BossOf(active_id, difficulty);
  Revive(boss, difficulty);
  AddRivalLines(boss);
  const Ref<PackActive::ActiveList> activity = FindActivityOf(session, active_id);
  return Make<ActiveBossInfo>([&](auto& r) {
    r.boss_id = kBosses[difficulty - 1];
    r.star = boss.star;
    r.max_hp = boss.max_hp;
    r.hp = boss.hp;
    r.start_time = activity ? *activity->start_time : 0;
    r.end_time = activity ? *activity->end_time : 0;
    // From second 0, so the window gets the stored lines; the history request asks for those after
    // a given time.
    r.harms = LinesAfter(boss.lines, 0);
    r.timestamp = ServerTimeSec();
    // The last killer's fields stay unset while nobody has slain the boss.
    if (!boss.last_killer.empty()) r.last_killer = boss.last_killer;
    if (!boss.last_killer_uk.empty()) r.last_killer_uk = boss.last_killer_uk;
    r.next_time = activity ? *activity->end_time : 0;
    r.color = difficulty;
    r.active_id = active_id;
    r.difficulty = difficulty;
  });
}

/// At the activity's end: the grade's reward of each difficulty with points, by mail, with what the window reads.
void GiveEndReward(Session& session, int32_t active_id) {
  ActiveBossStanding& standing = SubjectOf<ActiveBossStanding>(session);
  // The activity is marked before any mail goes out, so a second call for it does nothing. It may
  // well come: each difficulty's first points schedule one.
  if (standing.rewarded->Contains(active_id)) return;
  standing.rewarded->push_back(active_id);
  for (int32_t difficulty = 1; difficulty <= 3; ++difficulty) {
    // Difficulties are rewarded separately, and one without points gets no mail.
    if (PointsOf(session, KeyOf(active_id, difficulty)) <= 0) continue;
    const Array<Ref<pointRankData>> board = BoardOf(session, active_id, difficulty);
    // The rank is worked out when the reward is given, not when the last fight ended.
    const Ref<pointRatioRankData> own = StandingOf(session, active_id, difficulty, board);
    ModeReward reward{.module_id = kRewardModule};
    reward.vars[0] = ToText(active_id);
    reward.vars[1] = ToText(*own->value);
    reward.vars[2] = ToText(*own->rank_id);
    reward.vars[3] = ToText(*own->total_player_num);
    reward.vars[4] = ToText(*own->rank_mark);
    reward.vars[5] = ToText(difficulty);
    const auto tiers = TiersOf(active_id, difficulty);
    // The grade is turned back into its tier to find the items. If no tier has that grade, the
    // mail still goes, without items.
    const Ref<entity::PointRank> tier = tiers.Find([&](const auto& row) { return row->evaluate == *own->rank_mark; });
    if (tier && tier->rewards) {
      for (const Value& pair : *tier->rewards) reward.items.emplace_back(pair[0].To<int32_t>(), pair[1].To<int32_t>());
    }
    MailModeReward(session, reward);
  }
}

void ScheduleEndReward(Session& session, int32_t active_id) {
  const Ref<PackActive::ActiveList> activity = FindActivityOf(session, active_id);
  if (!activity) return;
  // The end is kept in seconds and multiplied to milliseconds, in 64 bits because a present-day
  // time would overflow 32. The callback captures the activity's id alone and works on the session
  // it is handed.
  session.At(Format("active_boss_reward_{0}", active_id), int64_t{*activity->end_time} * 1000,
             [active_id](Session& player) { GiveEndReward(player, active_id); });
}

// The sub-counter's id is the activity's id, so each activity has its own tickets. Null when the
// account has no such counter.
Ref<PackCounters::SubCounter> TicketsOf(Account& account, int32_t active_id) {
  for (const Ref<PackCounters::SubCounter>& counter : account.sub_counters) {
    if (*counter->base_id == CounterDefs::COUNTER_BASE_ID_WORLD_BOSS_ACTIVE && *counter->subcounter_id == active_id)
      return counter;
  }
  return nullptr;
}

}  // namespace

// Finds the counters by the item: those whose activity names it as the ticket are all given the
// uses, so an item shared by two activities adds to both. A count below 1 does nothing.
void UseActiveBossTickets(Session& session, int32_t equip_id, int32_t count) {
  if (count < 1) return;
  Array<Ref<PackCounters::SubCounter>> given;
  for (const Ref<PackCounters::SubCounter>& tickets : AccountOf(session).sub_counters) {
    if (*tickets->base_id != CounterDefs::COUNTER_BASE_ID_WORLD_BOSS_ACTIVE) continue;
    const Ref<entity::ActiveEntraceFunction> function = BossFunctionOf(*tickets->subcounter_id);
    if (!function || !function->tickets || function->tickets->empty()) continue;
    // The ticket's id is read from the first entry's text; text that isn't a number counts as 0.
    if (TryParse<int32_t>((*function->tickets)[0].ToString()).value_or(0) == equip_id) given.push_back(tickets);
  }
  GiveBackUses(session, given, count);
}

void SetActiveBossHp(int32_t active_id, int32_t difficulty, int64_t hp) {
  Boss& boss = BossOf(active_id, difficulty);
  // Health stays between 0 and the present maximum. Setting 0 makes the boss slain, so it returns
  // a star higher at the next look or entry.
  boss.hp = std::clamp<int64_t>(hp, 0, boss.max_hp);
}

HANDLE(C2B_WORLD_BOSS_ACTIVE_INFO) {
  const int32_t active_id = request->active_id;
  // The window isn't asked here, so the bosses can be looked at outside their hours; the entry to
  // a fight checks it.
  if (!FindActivityOf(session, active_id) || !BossFunctionOf(active_id)) {
    return Refuse(session, Format("the boss of activity {0}, which has none", active_id));
  }
  session.Send(Make<B2C_WORLD_BOSS_ACTIVE_INFO>([&](auto& r) {
    r.bosses_info = Array<Ref<ActiveBossInfo>>();
    for (int32_t difficulty = 1; difficulty <= 3; ++difficulty) {
      r.bosses_info->push_back(InfoOf(session, active_id, difficulty));
    }
  }));
}

HANDLE(C2B_GET_SCORE_RANK_INFO_NEW) {
  const int32_t active_id = request->activity_id;
  const int32_t difficulty = request->difficult;
  if (difficulty < 1 || difficulty > 3) return Refuse(session, Format("the board of difficulty {0}", difficulty));
  // One board serves both the list and the player's own standing, so the two agree within the
  // answer.
  const Array<Ref<pointRankData>> board = BoardOf(session, active_id, difficulty);
  const Ref<pointRatioRankData> own = StandingOf(session, active_id, difficulty, board);
  session.Send(Make<B2C_GET_SCORE_RANK_INFO_NEW>([&](auto& r) {
    r.activity_id = active_id;
    r.difficult = difficulty;
    r.rank_list = Make<rankListInfo>([&](auto& l) {
      l.rank_list_info = Make<pointRankListInfo>([&](auto& i) {
        i.activity_id = active_id;
        i.rank_sort_id = difficulty;
        i.rank_list = board;
      });
      l.ratio_rank_info = Make<pointRatioRankInfo>([&](auto& i) {
        i.activity_id = active_id;
        i.rank_sort_id = difficulty;
        i.rank_data = own;
      });
    });
  }));
}

HANDLE(C2M_WORLD_BOSS_ACTIVE_ENTRY) {
  const int32_t active_id = request->active_id;
  const int32_t difficulty = request->difficulty;
  if (difficulty < 1 || difficulty > 3) return Refuse(session, Format("the boss of difficulty {0}", difficulty));
  // The checks run before anything is taken, so a refused entry costs no ticket and starts no
  // fight.
  if (!InWindow(session, active_id)) {
    return Refuse(session, ErrorRow::ActiveBossClosed, Format("a fight of activity {0}'s closed boss", active_id));
  }
  Account& account = AccountOf(session);
  const Ref<PackCounters::SubCounter> tickets = TicketsOf(account, active_id);
  if (!HasUseLeft(tickets)) {
    return Refuse(session, ErrorRow::NoActiveBossTicket,
                  Format("a fight of activity {0}'s boss without a ticket", active_id));
  }
  Boss& boss = BossOf(active_id, difficulty);
  // A fight never starts against a slain boss: it is brought back first, and the health sent below
  // is the new one.
  Revive(boss, difficulty);
  TakeUse(session, tickets);
  const auto lineup = FindLineup(account, request->zhenrong_id.value_or(0));
  const Array<Ref<PackHero::HeroDetail>> heroes = HeroesOf(account, lineup);
  // The mode's name is that of the FIGHT_FINISH step below, which settles the fight.
  StartModeFight(session, {.scene = kScene,
                           .mode = "ActiveBoss",
                           .line_up = heroes,
                           .items = ItemsOf(account, lineup),
                           .seed = TakeFightSeed(),
                           .boss = kBosses[difficulty - 1],
                           .rounds = kRounds,
                           .send = [](Session& player, const FightSetUp& fight) {
    SendEntry(player, kScene);
    player.Send(Make<M2C_WORLD_BOSS_ACTIVE_BATTLE_INFO>([&](auto& r) { r.fight_info = fight; }));
  }});
  ActiveBossStanding& standing = SubjectOf<ActiveBossStanding>(session);
  // The finish learns from this key which boss was fought.
  standing.fought = KeyOf(active_id, difficulty);
  // The heroes are copied down now, so a line-up changed during the fight doesn't alter the bonus.
  standing.line_up = Array<int32_t>();
  for (const Ref<PackHero::HeroDetail>& hero : heroes) standing.line_up->push_back(hero->hero_id);
  // The boss's present health with no harm yet; the finish message brings the harm done.
  session.Send(Make<M2C_WORLD_BOSS_ACTIVE_HP_UPDATE>([&](auto& r) {
    r.max_hp = boss.max_hp;
    r.hp = boss.hp;
    r.harm = 0;
    r.active_id = active_id;
    r.difficulty = difficulty;
  }));
}

FIGHT_FINISH(ActiveBoss) {
  ActiveBossStanding& standing = SubjectOf<ActiveBossStanding>(session);
  const int32_t key = standing.fought;
  // Cleared before anything is scored, so a finish that comes twice, or without an entry, ends at
  // the next line and gives no points.
  standing.fought = 0;
  if (key == 0) return;
  const int32_t active_id = key / 10;
  const int32_t difficulty = key % 10;
  Boss& boss = BossOf(active_id, difficulty);
  // The boss is shared and may have lost health during the fight, so the harm below is measured
  // against what is left now. It isn't revived here.
  AddRivalLines(boss);
  const bool win = *request->is_win;
  // What the battle dealt, won, lost or left, as the battle's own count showed it.
  const int64_t harm = std::min(HarmDealt(session), boss.hp);
  // The harm was capped at the health left: 50,000 dealt to a boss with 30,000 counts as 30,000
  // and brings it to exactly 0.
  boss.hp -= harm;
  // The second test matters when the boss was already slain during the fight: the harm is then 0,
  // and this player must not be named its killer.
  const bool killed = boss.hp == 0 && harm > 0;
  Account& account = AccountOf(session);
  const std::string& nick = *account.character->nick;
  const std::string& unique_key = *account.character->unique_key;
  AddOwnHit(boss, nick, unique_key, harm, killed);
  const int32_t boss_id = kBosses[difficulty - 1];
  const Ref<entity::MonsterBase> monster =
      FindSampleRow<entity::MonsterBase>("MonsterBase", [&](const auto& row) { return row->id == boss_id; });
  Array<int32_t> bonus_heroes;
  // Without the monster's row there are no bonus heroes, and the points stay at the base.
  if (monster) {
    for (int i = 0; i < std::min<int>(kBonusHeroes, monster->relate_heros.size()); ++i) {
      bonus_heroes.push_back(monster->relate_heros[i]);
    }
  }
  Array<int32_t> reached;
  for (const int32_t hero : bonus_heroes) {
    // Keeps the bonus heroes that fought. One is enough for the full bonus, and two give no more.
    if (standing.line_up->Contains(hero)) reached.push_back(hero);
  }
  const int32_t harm_point = static_cast<int32_t>(harm / kHarmPerPoint);
  // A win with 45,678 harm and the kill makes 200 + 100 + 150 + 456 + 500 = 1,406.
  const int32_t base =
      kRoundPoints + (win ? kPerfectPoints : 0) + kComboPoints + harm_point + (killed ? kKillPoints : 0);
  // With a bonus hero 1,406 becomes 1,406 × 120 / 100 = 1,687, the fraction dropped. Multiplying
  // first keeps the percentage from being lost in whole numbers.
  const int32_t total = reached.empty() ? base : base * kBonusPerc / 100;
  const int32_t before = PointsOf(session, key);
  standing.points->Set(key, before + total);
  // True for the first fight of a difficulty alone, since any fight gives at least 200 + 150
  // points.
  if (before == 0) ScheduleEndReward(session, active_id);
  // Built after the new points are set, so the rank and grade sent are those this fight earned.
  const Array<Ref<pointRankData>> board = BoardOf(session, active_id, difficulty);
  const Ref<pointRatioRankData> own = StandingOf(session, active_id, difficulty, board);
  session.Send(Make<B2C_WORLD_BOSS_ACTIVE_FINISH>([&](auto& r) {
    r.equips = Array<Ref<PackChEquip::gift_equip>>();
    if (killed) {
      r.killer_nick = nick;
      r.killer_unique_key = unique_key;
    }
    r.hp = boss.hp;
    r.max_hp = boss.max_hp;
    // Fits 32 bits, since the harm can't exceed the boss's health, at most 12,000,000.
    r.harm = static_cast<int32_t>(harm);
    r.boss_id = boss_id;
    r.evaluate = *own->rank_mark;
    r.active_id = active_id;
    r.difficulty = difficulty;
    r.active_result = Make<WorldBossActiveFinish>([&](auto& f) {
      f.round_point = kRoundPoints;
      f.max_round = kRounds;
      f.round = std::min(RoundsPlayed(session), kRounds);
      f.perfect_point = win ? kPerfectPoints : 0;
      f.harm_point = harm_point;
      f.killer_point = killed ? kKillPoints : 0;
      f.max_combo = kCombo;
      f.combo_point = kComboPoints;
      // Includes the bonus, so it can be more than the sum of the points listed above it.
      f.total_point = total;
      f.new_rank = *own->rank_id;
      f.total_player_num = *own->total_player_num;
    });
    // Sent even when no bonus hero fought; reach_hero_ids is then empty while perc still shows
    // 120.
    if (!bonus_heroes.empty()) {
      r.hero_addi = Make<WorldBossActiveHeroAddi>([&](auto& a) {
        a.hero_ids = bonus_heroes;
        a.reach_hero_ids = reached;
        a.perc = kBonusPerc;
      });
    }
  }));
}

HANDLE(C2B_WORLD_BOSS_ACTIVE_PK_HISTORY) {
  const int32_t difficulty = request->difficulty;
  if (difficulty < 1 || difficulty > 3) return Refuse(session, Format("the history of difficulty {0}", difficulty));
  // Reading the history adds the rivals' lines but doesn't revive, so a slain boss is shown at 0
  // here until a look or an entry brings it back.
  Boss& boss = BossOf(request->active_id, difficulty);
  AddRivalLines(boss);
  session.Send(Make<B2C_WORLD_BOSS_ACTIVE_PK_HISTORY>([&](auto& r) {
    r.active_id = request->active_id;
    r.max_hp = boss.max_hp;
    r.hp = boss.hp;
    // Without a timestamp in the request the lines are taken from 0, as in InfoOf.
    r.harms = LinesAfter(boss.lines, request->timestamp.value_or(0));
    r.timestamp = ServerTimeSec();
    r.difficulty = difficulty;
  }));
}

HANDLE(C2B_WORLD_BOSS_ACTIVE_GET_KILLERS_INFO) {
  const int32_t difficulty = request->difficulty;
  if (difficulty < 1 || difficulty > 3) return Refuse(session, Format("the killers of difficulty {0}", difficulty));
  session.Send(Make<B2C_WORLD_BOSS_ACTIVE_GET_KILLERS_INFO>([&](auto& r) {
    r.active_id = request->active_id;
    // Read as they stand: this request neither revives the boss nor adds rivals' lines.
    r.killers = BossOf(request->active_id, difficulty).killers;
    r.difficulty = difficulty;
  }));
}

}  // namespace dravik::sandbox
