// The season championship: a season of seven days whose second day the player first meets, signed up by saving the
// season's defence line-up; attacks on the roster's defences, paid by tickets and stopped by the defeats allowed; a
// settlement each midnight, which brings two of the roster's attacks on the player's defence; and the season's reward
// by mail at its end, when the next season begins.

#include "sandbox/server/modes/championship.h"

#include "battle/protocol/fight_messages.h"
#include "data/defs/character_defs.h"
#include "data/defs/common_defs.h"
#include "data/defs/equip_defs.h"
#include "data/entity/mode.h"
#include "features/lineup/zhenrong_messages.h"
#include "net/records/character.h"
#include "net/records/counters.h"
#include "sandbox/server/campaign/fights.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/accounts/players.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/mode_fight.h"
#include "sandbox/server/game/tables/sample_tables.h"
#include "sandbox/server/modes/mode_reward.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_SANDBOX_CHAMPIONSHIP_RECORDS);

namespace dravik::sandbox {
namespace {

using namespace PackChampionships;
using PackZhenRong::C2M_ZHENRONG_CHANGE;
using RewardRow = Ref<entity::ChampionShipReward>;

constexpr int32_t kSeasonDays = 7;
constexpr int32_t kRestDays = 2;  ///< Between a season's end and the next one's start; its sign-up opens a day before.
constexpr int32_t kQuality = 3;
constexpr int32_t kChampionshipScene = SceneDefs::SCENE_ID_CHAMPION_SHIP;
constexpr int32_t kDefenceLineup = 103;  ///< The editor's line-up of mode 12, and 104 of mode 13.
constexpr int32_t kAttackLineup = 104;
constexpr int32_t kChampionshipWinScore = 20;  ///< What a won attack adds, and its bonus for the opponent's grade.
constexpr int32_t kHardScore = 10;
constexpr int32_t kHeldScore = 12;  ///< What a held defence of the settlement adds before its day's rate.
constexpr int32_t kSettledRate = 150;
constexpr int32_t kSettledGrade = 3;
constexpr uint32_t kChampionshipModule = 20;
constexpr uint32_t kSeasonRewardTitle = 7105;
constexpr int32_t kSilverItem = 21011505;  ///< The item of silver that adds to the character's, as the chests give it.
/// What a won attack gives, silver and honour: less than the day's first chest.
const Array<std::pair<int32_t, int64_t>> kWinRewards = {{kSilverItem, 1000}, {EquipDefs::FUNCTION_EQUIP_ID_HONOR, 10}};

int32_t NextMidnight() { return static_cast<int32_t>((ServerDay() + 1) * kDay); }
std::string SeasonKey(const ChampionshipStanding& standing) { return std::to_string(standing.start_time); }

const Array<RewardRow>& RewardRows() { return SampleRows<entity::ChampionShipReward>("ChampionShipReward"); }

/// The roster's championship scores and the player's, best first; the player's place among them from 1.
struct Board {
  Array<std::pair<int32_t, const OtherPlayer*>> rows;  ///< Null: the player.
  int Place(const OtherPlayer* who) const {
    return rows.FindIndex([&](const auto& row) { return row.second == who; }) + 1;
  }
};

Board BoardOf(const ChampionshipStanding& standing) {
  Board board;
  for (const OtherPlayer& player : OtherPlayers())
    board.rows.push_back({player.ScoreIn(WanFaDefs::WANFA_SORT_ID_CHAMPION_SHIP_DEFENCE), &player});
  if (standing.ch_info) board.rows.push_back({standing.ch_info->score, nullptr});
  board.rows.Sort([](const auto& a, const auto& b) { return a.first > b.first; });
  return board;
}

/// The grade of a place: that of the share of players ahead, in per cent.
int32_t GradeOf(int place, int total) {
  const int32_t ahead = total > 0 ? (place - 1) * 100 / total : 0;
  for (const RewardRow& row : RewardRows()) {
    if (row->reward_type == 1 && row->num_sort_id == 2 && row->quality == kQuality && row->left_range <= ahead &&
        ahead < row->right_range)
      return row->evaluate;
  }
  return 0;
}

void Rank(ChampionshipStanding& standing) {
  if (!standing.ch_info) return;
  const Board board = BoardOf(standing);
  ChampionChInfo& info = *standing.ch_info;
  info.rank = board.Place(nullptr);
  info.player_num = board.rows.size();
  info.evaluate = GradeOf(*info.rank, *info.player_num);
}

const OtherPlayer& RivalOf(const ChampionshipStanding& standing) {
  const auto& roster = OtherPlayers();
  return roster[standing.rival % static_cast<int32_t>(roster.size())];
}

Ref<Enemy> EnemyRecord(const ChampionshipStanding& standing) {
  const OtherPlayer& rival = RivalOf(standing);
  const Board board = BoardOf(standing);
  const int place = board.Place(&rival);
  const auto lineup = rival.LineupOf(WanFaDefs::WANFA_SORT_ID_CHAMPION_SHIP_DEFENCE);
  return Make<Enemy>([&](auto& r) {
    r.ch_apper = AppearOf(rival.account);
    r.heros = EnemyOf(rival, WanFaDefs::WANFA_SORT_ID_CHAMPION_SHIP_DEFENCE);
    r.fight_capacity = lineup ? lineup->fight_capacity.value_or(rival.power) : rival.power;
    r.rank = place;
    r.evaluate = GradeOf(place, board.rows.size());
    r.unique_key = rival.Key();
  });
}

Ref<M2C_CHAMPION_SHIP_GET_GLOBAL_INFO> SeasonOf(const ChampionshipStanding& standing) {
  return Make<M2C_CHAMPION_SHIP_GET_GLOBAL_INFO>([&](auto& r) {
    r.active = Make<ChampionActiveInfo>([&](auto& a) {
      a.baoming_time = standing.start_time - kDay;
      a.start_time = standing.start_time;
      a.end_time = standing.end_time;
      a.rules = kChampionshipRules;
      a.status = 1;
      a.quality = kQuality;
      a.next_jiesuan_time = standing.next_jiesuan_time;
    });
  });
}

void SendInfo(Session& session, ChampionshipStanding& standing) {
  Rank(standing);
  session.Send(Make<M2C_CHAMPION_SHIP_GET_INFO>([&](auto& r) {
    r.ch_info = standing.ch_info;
    r.enemy = EnemyRecord(standing);
  }));
}

Ref<ChampionChInfo> NewStanding() {
  return Make<ChampionChInfo>([](auto& r) {
    r.score = 0;
    r.evaluate = 0;
    r.yestoday = Make<YestodayInfo>([](auto& y) {
      y.attacked_times = 0;
      y.attacked_fail_times = 0;
      y.defence_score = 0;
      y.defence_evaluate = 0;
      y.defence_rate = 0;
    });
    r.today = Make<TodayInfo>([](auto& t) {
      t.attacking_times = 0;
      t.attacking_fail_times = 0;
      t.today_rewarded = Array<int32_t>{};
    });
    r.all = Make<TotalInfo>([](auto& a) {
      a.defence_score = 0;
      a.attack_score = 0;
      a.attacked_times = 0;
      a.attacked_fail_times = 0;
      a.history_rates = Array<Ref<DayAttackedRate>>{};
    });
  });
}

Ref<PackCounters::counter> CounterOf(Session& session, int32_t id) { return AccountOf(session).counters->Get(id); }
void SendCounters(Session& session, Array<Ref<PackCounters::counter>> counters) {
  session.Send(Make<PackCounters::M2C_COUNTER_UPDATE>([&](auto& r) { r.counters = std::move(counters); }));
}

/// The newest fights of a player's season log are kept, the oldest going first.
void KeepNewestLogs(ChampionshipStanding& standing) {
  constexpr int kLogsKept = 50;
  while (standing.logs->size() > kLogsKept) standing.logs->RemoveAt(0);
}

/// Two of the roster's attacks on the player's defence, one of them held, fought before the settlement.
void SettleDay(Session& session, ChampionshipStanding& standing, int32_t settled_at) {
  ChampionChInfo& info = *standing.ch_info;
  const Account& account = AccountOf(session);
  const auto& roster = OtherPlayers();
  for (int i = 0; i < 2; ++i) {
    const OtherPlayer& attacker = roster[(standing.rival + 1 + i) % static_cast<int32_t>(roster.size())];
    const bool held = i == 0;
    standing.logs.Ensure().push_back(Make<PKHistory>([&](auto& r) {
      r.attacker_uk = attacker.Key();
      r.attacked_uk = OwnKey(session);
      r.attacker_appear = AppearOf(attacker.account);
      r.attacked_appear = AppearOf(account);
      r.is_win = held ? 2 : 1;
      r.timestamp = settled_at - (2 - i) * 3600;
      r.attacker_result = Make<ChampiopShipPkResult>([&](auto& s) { s.score = held ? 0 : kChampionshipWinScore; });
      r.attacked_result = Make<ChampiopShipPkResult>([&](auto& s) { s.score = held ? kHeldScore : 0; });
    }));
  }
  KeepNewestLogs(standing);
  const int32_t bonus = kHeldScore * kSettledRate / 100;
  info.score = info.score + bonus;
  info.all->defence_score = info.all->defence_score + bonus;
  info.all->attacked_times = info.all->attacked_times.value_or(0) + 2;
  info.all->attacked_fail_times = info.all->attacked_fail_times.value_or(0) + 1;
  info.all->history_rates.Ensure().push_back(Make<DayAttackedRate>([&](auto& r) {
    r.tm = settled_at;
    r.rate = kSettledRate;
    r.eva = kSettledGrade;
  }));
  info.yestoday = Make<YestodayInfo>([&](auto& y) {
    y.attacked_times = 2;
    y.attacked_fail_times = 1;
    y.attacking_times = info.today ? info.today->attacking_times.value_or(0) : 0;
    y.attacking_fail_times = info.today ? info.today->attacking_fail_times.value_or(0) : 0;
    y.defence_score = bonus;
    y.defence_evaluate = kSettledGrade;
    y.defence_rate = kSettledRate;
  });
  info.today = Make<TodayInfo>([](auto& t) {
    t.attacking_times = 0;
    t.attacking_fail_times = 0;
    t.today_rewarded = Array<int32_t>{};
  });
}

/// Past the settlement the day turns: the defences of the day are settled and the tickets and defeats start again.
bool RollDay(Session& session, ChampionshipStanding& standing) {
  const int32_t now = static_cast<int32_t>(ServerTimeSec());
  if (now < standing.next_jiesuan_time) return false;
  if (standing.ch_info && standing.next_jiesuan_time > standing.start_time) {
    SettleDay(session, standing, standing.next_jiesuan_time);
  }
  standing.next_jiesuan_time = NextMidnight();
  Array<Ref<PackCounters::counter>> refilled;
  for (const int32_t id :
       {CounterDefs::COUNTER_BASE_ID_CHAMPION_SHIP, CounterDefs::COUNTER_BASE_ID_CHAMPION_SHIP_FAIL}) {
    if (const auto counter = CounterOf(session, id)) {
      counter->count = 0;
      refilled.push_back(counter);
    }
  }
  if (!refilled.empty()) SendCounters(session, std::move(refilled));
  return true;
}

void BeginSeason(ChampionshipStanding& standing, int32_t start) {
  standing.start_time = start;
  standing.end_time = start + kSeasonDays * kDay;
  standing.ch_info = nullptr;
  standing.logs = Array<Ref<PKHistory>>{};
  standing.next_jiesuan_time = NextMidnight();
}

void WatchSeasonEnd(Session& session);

/// The season's reward by the player's place, then the next season, whose sign-up opens a day after this one's end.
void EndSeason(Session& session) {
  ChampionshipStanding& standing = SubjectOf<ChampionshipStanding>(session);
  if (standing.ch_info) {
    Rank(standing);
    const ChampionChInfo& info = *standing.ch_info;
    const int place = *info.rank;
    const int total = *info.player_num;
    const int32_t ahead = total > 0 ? (place - 1) * 100 / total : 0;
    const RewardRow row = RewardRows().Find([&](const RewardRow& each) {
      if (each->reward_type != 1 || each->quality != kQuality) return false;
      return each->num_sort_id == 1 ? each->left_range <= place && place <= each->right_range
                                    : each->left_range <= ahead && ahead < each->right_range;
    });
    ModeReward reward{.module_id = kChampionshipModule, .title_id = kSeasonRewardTitle};
    reward.vars = {std::to_string(info.score), std::to_string(place), std::to_string(total),
                   std::to_string(info.evaluate), std::to_string(kQuality)};
    if (row) {
      for (const Value& pair : row->rewards) reward.items.push_back({pair[0].To<int32_t>(), pair[1].To<int32_t>()});
    }
    MailModeReward(session, reward);
  }
  BeginSeason(standing, standing.end_time + kRestDays * kDay);
  session.Send(SeasonOf(standing));
  WatchSeasonEnd(session);
}

void WatchSeasonEnd(Session& session) {
  session.At("championship", int64_t{SubjectOf<ChampionshipStanding>(session).end_time} * 1000, EndSeason);
}

void Finish(Session& session, bool won) {
  ChampionshipStanding& standing = SubjectOf<ChampionshipStanding>(session);
  if (!standing.ch_info) {
    // The season ended during the battle: its result still comes, and scores nothing in the season that began.
    return session.Send(Make<M2C_CHAMPION_SHIP_BATTLE_FINISH>([&](auto& r) {
      r.is_win = won;
      r.win_score = 0;
      r.hard_score = 0;
      r.rank = 0;
      r.total = 0;
      r.equips = Array<Ref<PackChEquip::gift_equip>>{};
      r.rank_up = false;
    }));
  }
  ChampionChInfo& info = *standing.ch_info;
  TodayInfo& today = info.today ? *info.today : *(info.today = Make<TodayInfo>([](auto&) {}));
  today.attacking_times = today.attacking_times.value_or(0) + 1;
  info.all->attacking_times = info.all->attacking_times.value_or(0) + 1;
  if (won) {
    info.score = info.score + kChampionshipWinScore + kHardScore;
    info.all->attack_score = info.all->attack_score + kChampionshipWinScore + kHardScore;
    AccountChange change(session, AccountOf(session));
    change.AddItems(kWinRewards);
    change.Send();
  } else {
    today.attacking_fail_times = today.attacking_fail_times.value_or(0) + 1;
    info.all->attacking_fail_times = info.all->attacking_fail_times.value_or(0) + 1;
    TakeUse(session, CounterDefs::COUNTER_BASE_ID_CHAMPION_SHIP_FAIL);
  }
  const OtherPlayer& rival = RivalOf(standing);
  const Account& account = AccountOf(session);
  standing.logs.Ensure().push_back(Make<PKHistory>([&](auto& r) {
    r.attacker_uk = OwnKey(session);
    r.attacked_uk = rival.Key();
    r.attacker_appear = AppearOf(account);
    r.attacked_appear = AppearOf(rival.account);
    r.is_win = won ? 1 : 2;
    r.timestamp = static_cast<int32_t>(ServerTimeSec());
    r.attacker_result =
        Make<ChampiopShipPkResult>([&](auto& s) { s.score = won ? kChampionshipWinScore + kHardScore : 0; });
    r.replay_id = *SubjectOf<Fight>(session).replay_id;
  }));
  KeepNewestLogs(standing);
  standing.rival = standing.rival + 1;
  Rank(standing);
  session.Send(Make<M2C_CHAMPION_SHIP_BATTLE_FINISH>([&](auto& r) {
    r.is_win = won;
    r.win_score = won ? kChampionshipWinScore : 0;
    r.hard_score = won ? kHardScore : 0;
    r.rank = *info.rank;
    r.total = *info.player_num;
    r.equips = Array<Ref<PackChEquip::gift_equip>>{};
    if (won) {
      for (const auto& [id, count] : kWinRewards) {
        r.equips->push_back(Make<PackChEquip::gift_equip>([&](auto& g) {
          g.equip_id = id;
          g.equip_num = static_cast<int32_t>(count);
        }));
      }
    }
    r.rank_up = false;
  }));
}

}  // namespace

// The season began at the midnight before the player's first day, so that the player meets it on its second.
void ChampionshipStanding::Seed(Session& /*session*/, ChampionshipStanding& standing) {
  BeginSeason(standing, static_cast<int32_t>(ServerDay() * kDay) - kDay);
  standing.rival = 0;
}

LOGIN_STEP(Championship) {
  ChampionshipStanding& standing = SubjectOf<ChampionshipStanding>(session);
  RollDay(session, standing);
  session.Send(SeasonOf(standing));
  WatchSeasonEnd(session);
}

/// The first request past the settlement turns the day, and the season's record with its next settlement goes first.
HANDLE(C2M_CHAMPION_SHIP_GET_INFO) {
  ChampionshipStanding& standing = SubjectOf<ChampionshipStanding>(session);
  if (RollDay(session, standing)) session.Send(SeasonOf(standing));
  SendInfo(session, standing);
}

/// Signing up is the saving of the season's defence; the request itself only answers.
HANDLE(C2M_CHAMPION_SHIP_BAOMING) { session.Send<M2C_CHAMPION_SHIP_BAOMING>(); }

/// The defence line-up of the season, saved before the season's end, signs the player up.
HANDLE_STEP(C2M_ZHENRONG_CHANGE, Championship) {
  const auto& lineup = request->data;
  ChampionshipStanding& standing = SubjectOf<ChampionshipStanding>(session);
  if (lineup->sort_id != WanFaDefs::WANFA_SORT_ID_CHAMPION_SHIP_DEFENCE) return;
  if (lineup->other_param.value_or("") != SeasonKey(standing) || standing.ch_info) return;
  if (ServerTimeSec() >= standing.end_time) return Refuse(session, "a sign-up after the season's end");
  standing.ch_info = NewStanding();
  SendInfo(session, standing);
}

/// An attack needs a ticket and a defeat still allowed, and the season's attack line-up.
HANDLE(C2M_CHAMPION_SHIP_START_PK) {
  ChampionshipStanding& standing = SubjectOf<ChampionshipStanding>(session);
  Account& account = AccountOf(session);
  const auto tickets = CounterOf(session, CounterDefs::COUNTER_BASE_ID_CHAMPION_SHIP);
  const auto defeats = CounterOf(session, CounterDefs::COUNTER_BASE_ID_CHAMPION_SHIP_FAIL);
  if (!standing.ch_info) return Refuse(session, "an attack before signing up");
  if (!HasUseLeft(tickets) || !HasUseLeft(defeats))
    return Refuse(session, "an attack without a ticket or a defeat left");
  const auto lineup = FindLineup(account, kAttackLineup);
  if (!lineup || lineup->other_param.value_or("") != SeasonKey(standing)) {
    return Refuse(session, "an attack without the season's attack line-up");
  }
  TakeUse(session, CounterDefs::COUNTER_BASE_ID_CHAMPION_SHIP);
  StartModeFight(session, {.scene = kChampionshipScene,
                           .mode = "Championship",
                           .line_up = HeroesOf(account, lineup),
                           .enemy = EnemyOf(RivalOf(standing), WanFaDefs::WANFA_SORT_ID_CHAMPION_SHIP_DEFENCE),
                           .seed = TakeFightSeed(),
                           .send = [](Session& player, const FightSetUp& set_up) {
    SendEntry(player, kChampionshipScene);
    player.Send(Make<M2C_CHAMPION_SHIP_BATTLE_INFO>([&](auto& r) { r.fight_info = set_up; }));
  }});
}

FIGHT_FINISH(Championship) { Finish(session, *request->is_win); }

/// The fights after the newest one that the client holds, newest first.
HANDLE(C2M_CHAMPION_SHIP_GET_HISTORY) {
  const ChampionshipStanding& standing = SubjectOf<ChampionshipStanding>(session);
  Array<Ref<PKHistory>> newer;
  for (const Ref<PKHistory>& entry : standing.logs) {
    if (entry->timestamp > request->timestamp) newer.push_back(entry);
  }
  newer.Reverse();
  session.Send(Make<M2C_CHAMPION_SHIP_GET_HISTORY>([&](auto& r) { r.pk_logs = std::move(newer); }));
}

/// A day's chest of as many wins as the player has today, once.
HANDLE(C2M_CHAMPION_SHIP_FETCH_DAY_WIN_REWARDS) {
  ChampionshipStanding& standing = SubjectOf<ChampionshipStanding>(session);
  const int32_t wins = request->win_times;
  const RewardRow chest = RewardRows().Find([&](const RewardRow& row) {
    return row->reward_type == 2 && row->quality == kQuality && row->left_range == wins;
  });
  const Ref<TodayInfo> today = standing.ch_info ? standing.ch_info->today : nullptr;
  const int32_t won = today ? today->attacking_times.value_or(0) - today->attacking_fail_times.value_or(0) : 0;
  if (!chest || !today || won < wins || (today->today_rewarded && today->today_rewarded->Contains(wins))) {
    return Refuse(session, Format("the chest of {0} wins", wins));
  }
  AccountChange change(session, AccountOf(session));
  change.AddItems(chest->rewards);
  change.Send();
  today->today_rewarded.Ensure().push_back(wins);
  session.Send(Make<M2C_CHAMPION_SHIP_FETCH_DAY_WIN_REWARDS>([&](auto& r) {
    r.win_times = wins;
    r.equips = Array<Ref<PackChEquip::gift_equip>>{};
    for (const Value& pair : chest->rewards) {
      r.equips->push_back(Make<PackChEquip::gift_equip>([&](auto& g) {
        g.equip_id = pair[0].To<int32_t>();
        g.equip_num = pair[1].To<int32_t>();
      }));
    }
  }));
}

/// The roster and the player by score, each with the heroes of the season's defence.
HANDLE(C2M_CHAMPION_SHIP_GET_TOPLIST) {
  const ChampionshipStanding& standing = SubjectOf<ChampionshipStanding>(session);
  const Board board = BoardOf(standing);
  const Account& account = AccountOf(session);
  Array<Ref<toplist>> rows;
  for (int i = 0; i < board.rows.size(); ++i) {
    const auto& [score, player] = board.rows[i];
    rows.push_back(Make<toplist>([&](auto& r) {
      r.ch_apper = AppearOf(player ? player->account : account);
      r.rank = i + 1;
      r.score = score;
      if (player) {
        r.heros = EnemyOf(*player, WanFaDefs::WANFA_SORT_ID_CHAMPION_SHIP_DEFENCE);
        r.fight_capacity = player->power;
        r.unique_key = player->Key();
      } else {
        const auto lineup = FindLineup(account, kDefenceLineup);
        r.heros = HeroesOf(account, lineup);
        r.fight_capacity = lineup ? lineup->fight_capacity.value_or(0) : 0;
        r.unique_key = OwnKey(session);
      }
    }));
  }
  session.Send(Make<M2C_CHAMPION_SHIP_GET_TOPLIST>([&](auto& r) { r.toplists = std::move(rows); }));
}

void UseChampionshipTickets(Session& session, int32_t count) {
  const auto defeats = CounterOf(session, CounterDefs::COUNTER_BASE_ID_CHAMPION_SHIP_FAIL);
  if (!defeats || count < 1) return;
  defeats->count = 0;
  SendCounters(session, {defeats});
}

}  // namespace dravik::sandbox
