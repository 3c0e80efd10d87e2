// The world boss: one boss for the whole server, open for fights two hours from the sandbox's start, then resting an
// hour before the next boss, a star higher after a kill; a battle still under way when the window closes ends there.
// The board ranks the roster's stand-in damages with the player's, graded by the boss's star and colour; a rival's line
// comes every nine seconds; at the window's end every player who struck gets the grade's reward in the mailbox.

#include "sandbox/server/modes/world_boss.h"

#include "battle/protocol/fight_info.h"
#include "battle/protocol/fight_messages.h"
#include "battle/protocol/fight_objects.h"
#include "data/defs/character_defs.h"
#include "data/entity/mode.h"
#include "features/boss/world/world_boss_messages.h"
#include "features/hero/hero_messages.h"
#include "features/lineup/zhenrong_messages.h"
#include "net/records/character.h"
#include "net/records/counters.h"
#include "sandbox/server/campaign/fights.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/accounts/players.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/mode_fight.h"
#include "sandbox/server/game/server_wide.h"
#include "sandbox/server/game/tables/sample_tables.h"
#include "sandbox/server/modes/boss_lines.h"
#include "sandbox/server/modes/mode_reward.h"

DRAVIK_BUILD_RECORD_TABLES(DRAVIK_SANDBOX_WORLD_BOSS_RECORDS);

namespace dravik::sandbox {

using namespace PackWorldBoss;

namespace {

constexpr int32_t kWorldBossScene = 80001;
constexpr int32_t kWorldBossMode = 6;
constexpr int32_t kOpenSeconds = 2 * 60 * 60;
constexpr int32_t kRestSeconds = 60 * 60;
constexpr int32_t kWorldBossRounds = 10;
constexpr int32_t kGradeType = 3;
constexpr int32_t kWorldBossRewardModule = 10;
constexpr int32_t kFirstStar = 3;
/// The bosses in turn, each with its colour.
constexpr std::pair<int32_t, int32_t> kWorldBosses[] = {{30301, 1}, {30302, 2}};

/// The server's boss: one for every player of the sandbox.
struct WorldBossState {
  int32_t index = 0;  ///< Of the window since the start, which decides the boss.
  int32_t star = kFirstStar;
  int64_t hp = 0;
  int64_t max_hp = 0;
  int32_t start_time = 0;
  std::string last_killer;
  std::string last_killer_uk;
  bool changed = false;
  /// The lines of the window, oldest first, each with the second it came.
  HarmLines<PackWorldBoss::WorldBossHarm> lines;
  int32_t rivals_until = 0;  ///< The second up to which the rivals' lines are in.
  Array<Ref<PackWorldBoss::KillerInfo>> killers;
};

/// The roster's blows wear a boss of the first star down to its last point in about an hour and a half, so that a
/// player's blow late in the window fells it.
int64_t MaxHpOf(int32_t star) { return int64_t{400'000} * star; }

int32_t BossIdOf(const WorldBossState& boss) { return kWorldBosses[boss.index % std::size(kWorldBosses)].first; }
int32_t ColorOf(int32_t index) { return kWorldBosses[index % std::size(kWorldBosses)].second; }
int32_t EndOf(const WorldBossState& boss) { return boss.start_time + kOpenSeconds; }
int32_t NextOf(const WorldBossState& boss) { return boss.start_time + kOpenSeconds + kRestSeconds; }
int32_t NextStar(const WorldBossState& boss) { return boss.hp == 0 ? boss.star + 1 : boss.star; }

WorldBossState& TheBoss() {
  Optional<WorldBossState>& held = ServerWide<Optional<WorldBossState>>();
  if (!held) {
    WorldBossState& first = held.emplace();
    first.start_time = ServerTimeSec();
    first.max_hp = first.hp = MaxHpOf(first.star);
    first.rivals_until = first.start_time;
  }
  WorldBossState& boss = *held;
  // The windows that have passed since bring their bosses in turn.
  while (ServerTimeSec() >= NextOf(boss)) {
    const int32_t star = std::min(NextStar(boss), 5);
    boss.changed = boss.hp == 0;
    boss.start_time = NextOf(boss);
    boss.index += 1;
    boss.star = star;
    boss.max_hp = boss.hp = MaxHpOf(star);
    boss.lines.clear();
    boss.rivals_until = boss.start_time;
  }
  return boss;
}

/// The roster's lines up to now, one every nine seconds of the open window, each a little of the boss's health.
void AddRivalLines(WorldBossState& boss) {
  AddRosterLines(boss.lines, boss.rivals_until, boss.hp, std::min(ServerTimeSec(), EndOf(boss)),
                 [](const OtherPlayer& rival) -> int64_t { return 1000 + rival.power / 20; });
}

/// The grades of the star and colour; the best whose damage is reached, or -1 below them all.
int32_t GradeOf(int32_t star, int32_t color, int64_t harm) {
  int32_t grade = -1;
  for (const Ref<entity::WorldBossReward>& row : SampleRows<entity::WorldBossReward>("WorldBossReward")) {
    if (row->type == kGradeType && row->star == star && row->color_sort_id == color && harm >= row->harm) {
      grade = std::max(grade, row->evaluate);
    }
  }
  return harm > 0 ? std::max(grade, 1) : grade;
}

Ref<entity::WorldBossReward> GradeRow(int32_t star, int32_t color, int32_t grade) {
  for (const Ref<entity::WorldBossReward>& row : SampleRows<entity::WorldBossReward>("WorldBossReward")) {
    if (row->type == kGradeType && row->star == star && row->color_sort_id == color && row->evaluate == grade)
      return row;
  }
  return nullptr;
}

/// The damage that the next grade needs; 0 at the best.
int32_t NextGradeHarm(int32_t star, int32_t color, int32_t grade) {
  const Ref<entity::WorldBossReward> next = GradeRow(star, color, std::max(grade, 0) + 1);
  return next ? next->harm : 0;
}

/// A roster player's stand-in damage in this window.
int32_t StandInHarm(const OtherPlayer& player, const WorldBossState& boss) {
  return static_cast<int32_t>(player.power / 4 + 5000 * boss.star);
}

/// The board: the roster's stand-ins and the player, most damage first.
Array<Ref<HarmTopllist>> BoardOf(Session& session, const WorldBossState& boss) {
  Array<Ref<HarmTopllist>> board;
  const int32_t color = ColorOf(boss.index);
  for (const OtherPlayer& player : OtherPlayers()) {
    const int32_t harm = StandInHarm(player, boss);
    const SampleGuild* guild = GuildOf(player.Key());
    board.push_back(Make<HarmTopllist>([&](auto& e) {
      e.nick = *player.account.character->nick;
      e.gang_title = guild ? guild->name : "";
      e.evaluate = GradeOf(boss.star, color, harm);
      e.harm = harm;
      e.heros = player.BoardHerosOf(kWorldBossMode);
      e.unique_key = player.Key();
    }));
  }
  const WorldBossDamage& own = SubjectOf<WorldBossDamage>(session);
  const Account& account = AccountOf(session);
  if (own.harm > 0 && account.character) {
    board.push_back(Make<HarmTopllist>([&](auto& e) {
      e.nick = *account.character->nick;
      e.gang_title = "";
      e.evaluate = GradeOf(boss.star, color, own.harm);
      e.harm = own.harm;
      e.heros = Make<Heros>([](auto& h) { h.hero_ids = Array<int32_t>(); });
      e.unique_key = *account.character->unique_key;
    }));
  }
  std::ranges::sort(board.span(), [](const Ref<HarmTopllist>& a, const Ref<HarmTopllist>& b) {
    return std::tuple(-*a->harm, *a->nick) < std::tuple(-*b->harm, *b->nick);
  });
  for (int i = 0; i < board.size(); ++i) board[i]->rank = i + 1;
  return board;
}

/// The player's damage belongs to the window it was dealt in; a later window starts from none.
WorldBossDamage& DamageOf(Session& session, const WorldBossState& boss) {
  WorldBossDamage& own = SubjectOf<WorldBossDamage>(session);
  if (own.window != boss.index) {
    own.window = boss.index;
    own.harm = 0;
  }
  return own;
}

Ref<B2C_WORLD_BOSS_INFO> InfoOf(const WorldBossState& boss) {
  return Make<B2C_WORLD_BOSS_INFO>([&](auto& r) {
    r.boss_id = BossIdOf(boss);
    r.star = boss.star;
    r.max_hp = boss.max_hp;
    r.hp = boss.hp;
    r.start_time = boss.start_time;
    r.end_time = EndOf(boss);
    r.next_time = NextOf(boss);
    r.harms = LinesAfter(boss.lines, 0);
    r.timestamp = ServerTimeSec();
    if (!boss.last_killer.empty()) r.last_killer = boss.last_killer;
    if (!boss.last_killer_uk.empty()) r.last_killer_uk = boss.last_killer_uk;
    r.color = ColorOf(boss.index);
    r.boss_change = boss.changed;
    r.next_boss = Make<NextBossInfo>([&](auto& n) {
      n.boss_id = kWorldBosses[(boss.index + 1) % std::size(kWorldBosses)].first;
      n.star = std::min(NextStar(boss), 5);
      n.max_hp = n.hp = MaxHpOf(*n.star);
      n.color = ColorOf(boss.index + 1);
    });
  });
}

/// At the window's end: the grade's reward, by mail, with what the boss's screen reads of it.
void GiveWindowReward(Session& session, int32_t window, int32_t star, int32_t color, int32_t next_star) {
  WorldBossDamage& own = SubjectOf<WorldBossDamage>(session);
  if (own.window != window || own.harm <= 0) return;
  const int32_t grade = GradeOf(star, color, own.harm);
  const Ref<entity::WorldBossReward> row = GradeRow(star, color, grade);
  ModeReward reward{.module_id = kWorldBossRewardModule};
  reward.vars[1] = ToText(star);
  reward.vars[2] = ToText(grade);
  reward.vars[4] = ToText(next_star != star ? next_star : 0);
  reward.vars[5] = ToText(*own.harm);
  reward.vars[6] = ToText(color);
  if (row) {
    for (const Value& pair : row->rewards) reward.items.emplace_back(pair[0].To<int32_t>(), pair[1].To<int32_t>());
  }
  MailModeReward(session, reward);
}

void ScheduleWindowReward(Session& session, const WorldBossState& boss) {
  const int32_t window = boss.index;
  const int32_t star = boss.star;
  const int32_t color = ColorOf(boss.index);
  session.At("world_boss_reward", int64_t{EndOf(boss)} * 1000, [window, star, color](Session& player) {
    GiveWindowReward(player, window, star, color, std::min(NextStar(TheBoss()), 5));
  });
}

}  // namespace

void WorldBossDamage::Seed(Session& /*session*/, WorldBossDamage& damage) {
  damage.window = -1;
  damage.harm = 0;
}

void SetWorldBossHp(int64_t hp) { TheBoss().hp = std::clamp<int64_t>(hp, 0, TheBoss().max_hp); }

void UseWorldBossTickets(Session& session, int32_t count) {
  GiveBackUses(session, CounterDefs::COUNTER_BASE_ID_WORLD_BOSS, count);
}

HANDLE(C2B_WORLD_BOSS_INFO) {
  WorldBossState& boss = TheBoss();
  AddRivalLines(boss);
  session.Send(InfoOf(boss));
}

HANDLE(C2B_WORLD_BOSS_TOPLIST) {
  WorldBossState& boss = TheBoss();
  AddRivalLines(boss);
  const WorldBossDamage& own = DamageOf(session, boss);
  const Array<Ref<HarmTopllist>> board = BoardOf(session, boss);
  const int32_t color = ColorOf(boss.index);
  const Ref<PackCharacter::Character>& character = AccountOf(session).character;
  const std::string key = character ? *character->unique_key : "";
  const int own_index = board.FindIndex([&](const Ref<HarmTopllist>& e) { return *e->unique_key == key; });
  session.Send(Make<B2C_WORLD_BOSS_TOPLIST>([&](auto& r) {
    r.timestamp = ServerTimeSec();
    r.toplist = board;
    r.harm = own.harm;
    r.rank = own_index >= 0 ? own_index + 1 : 0;
    const int32_t grade = GradeOf(boss.star, color, own.harm);
    r.evaluate = grade;
    r.next_evaluate_harm = NextGradeHarm(boss.star, color, grade);
    r.total = board.size();
  }));
}

HANDLE(C2B_WORLD_BOSS_ENTRY) {
  WorldBossState& boss = TheBoss();
  if (ServerTimeSec() > EndOf(boss))
    return Refuse(session, ErrorRow::WorldBossResting, "an attack on the resting boss");
  Account& account = AccountOf(session);
  if (!UseLeftOrRefuse(session, CounterDefs::COUNTER_BASE_ID_WORLD_BOSS, "an attack on the world boss without a ticket",
                       ErrorRow::NoWorldBossTicket))
    return;
  if (boss.hp == 0) return Refuse(session, ErrorRow::WorldBossResting, "an attack on the slain boss");
  TakeUse(session, CounterDefs::COUNTER_BASE_ID_WORLD_BOSS);
  const auto lineup = FindLineup(account, request->zhenrong_id.value_or(0));
  const int32_t boss_id = BossIdOf(boss);
  StartModeFight(session, {.scene = kWorldBossScene,
                           .mode = "WorldBoss",
                           .line_up = HeroesOf(account, lineup),
                           .items = ItemsOf(account, lineup),
                           .seed = TakeFightSeed(),
                           .boss = boss_id,
                           .rounds = kWorldBossRounds,
                           .deadline = EndOf(boss),
                           .send = [](Session& player, const FightSetUp& fight) {
    SendEntry(player, kWorldBossScene);
    player.Send(Make<M2C_WORLD_BOSS_BATTLE_INFO>([&](auto& r) { r.fight_info = fight; }));
  }});
  session.Send(Make<M2C_WORLD_BOSS_HP_UPDATE>([&](auto& r) {
    r.max_hp = boss.max_hp;
    r.hp = boss.hp;
    r.harm = 0;
  }));
}

FIGHT_FINISH(WorldBoss) {
  WorldBossState& boss = TheBoss();
  AddRivalLines(boss);
  WorldBossDamage& own = DamageOf(session, boss);
  // What the battle dealt, won, lost or left, as the battle's own count showed it.
  const int64_t harm = std::min(HarmDealt(session), boss.hp);
  const bool first_blow = own.harm == 0;
  own.harm = static_cast<int32_t>(std::min<int64_t>(int64_t{own.harm} + harm, std::numeric_limits<int32_t>::max()));
  boss.hp -= harm;
  Account& account = AccountOf(session);
  const std::string& nick = *account.character->nick;
  const std::string& key = *account.character->unique_key;
  const bool killed = boss.hp == 0 && harm > 0;
  AddOwnHit(boss, nick, key, harm, killed);
  const int32_t color = ColorOf(boss.index);
  const int32_t grade = GradeOf(boss.star, color, own.harm);
  // The grade's first item comes at once; the rest at the window's end.
  const Ref<entity::WorldBossReward> row = GradeRow(boss.star, color, grade);
  AccountChange change(session, account);
  Array<Ref<PackChEquip::gift_equip>> equips;
  if (row && !row->rewards.empty()) {
    const Value& first = row->rewards[0];
    change.AddItem(first[0].To<int32_t>(), first[1].To<int32_t>());
    equips.push_back(Make<PackChEquip::gift_equip>([&](auto& e) {
      e.equip_id = first[0].To<int32_t>();
      e.equip_num = first[1].To<int32_t>();
    }));
  }
  change.Send();
  if (first_blow) ScheduleWindowReward(session, boss);
  session.Send(Make<B2C_WORLD_BOSS_FINISH>([&](auto& r) {
    r.equips = equips;
    if (killed) {
      r.killer_nick = nick;
      r.killer_unique_key = key;
    }
    r.hp = boss.hp;
    r.max_hp = boss.max_hp;
    r.harm = static_cast<int32_t>(harm);
    r.boss_id = BossIdOf(boss);
    r.evaluate = grade;
  }));
}

HANDLE(C2B_WORLD_BOSS_PK_HISTORY) {
  WorldBossState& boss = TheBoss();
  AddRivalLines(boss);
  session.Send(Make<B2C_WORLD_BOSS_PK_HISTORY>([&](auto& r) {
    r.max_hp = boss.max_hp;
    r.hp = boss.hp;
    r.harms = LinesAfter(boss.lines, request->timestamp.value_or(0));
    r.timestamp = ServerTimeSec();
  }));
}

HANDLE(C2B_WORLD_BOSS_GET_KILLERS_INFO) {
  session.Send(Make<B2C_WORLD_BOSS_GET_KILLERS_INFO>([&](auto& r) { r.killers = TheBoss().killers; }));
}

/// Sent as the JSON text "{}": the tenth place's damage, or 0 while fewer than ten have struck.
HANDLE_JSON(C2B_WORLD_BOSS_GET_TEN_SCORE) {
  const Array<Ref<HarmTopllist>> board = BoardOf(session, TheBoss());
  constexpr int kTenth = 10;
  session.Send(Make<B2C_WORLD_BOSS_GET_TEN_SCORE>(
      [&](auto& r) { r.score = board.size() >= kTenth ? *board[kTenth - 1]->harm : 0; }));
}

}  // namespace dravik::sandbox
