#include "sandbox/server/campaign/sample_fight.h"

#include <random>

#include "battle/board/pluzzles_array.h"
#include "battle/board/pluzzles_match_info.h"
#include "battle/board/pluzzles_utility.h"
#include "battle/protocol/fight_info.h"
#include "battle/protocol/fight_objects.h"
#include "data/defs/battle_defs.h"
#include "data/entity/battle.h"
#include "data/entity/hero.h"
#include "features/hero/hero_messages.h"
#include "sandbox/server/game/tables/sample_tables.h"

namespace dravik::sandbox {
namespace {

using PackFight::M2C_FIGHT_INFO;

constexpr int32_t kHeroes[] = {10101, 10102, 10103, 10104, 10105};
constexpr int32_t kMonsters[] = {30101, 30102, 30103, 30104, 30105};
constexpr int32_t kBoss = 30201;
constexpr int32_t kAnyMonster = 0;
constexpr int32_t kHeroLevel = 10;

/// Refills: mostly plain pieces, now and then a bubble that lasts three turns, or a piece under two layers of ice.
struct Refill {
  int32_t rule_id;
  int32_t weight;
  Optional<int32_t> value_ex;
};
const Refill kRefills[] = {
    {PluzzelsDefs::RULE_ID_COMMON, 16}, {PluzzelsDefs::RULE_ID_BABLE, 1, 3}, {PluzzelsDefs::RULE_ID_ICE, 2, 2}};
/// The first board shows a few pieces under one layer of ice.
constexpr int kIcedAtStart = 3;

/// Drops and buffers are numbered from here, clear of the fighters.
constexpr int32_t kFirstFreeObjectId = 100;
/// Ids 1 to 5 are the player's heroes.
constexpr int32_t kFirstEnemyId = 6;
constexpr int kShortTeam = 3;

const StageWaves kWaves{
    {{2}, {6}},
    {{1}, {4}, {7}},
    {{1}, {3, kBoss}, {7}},
};

/// The row of a hero or a monster, which name their strength alike; throws for an id without one.
template <class Row>
Ref<Row> RowOf(const char* table, int32_t base_id) {
  const Ref<Row> row = FindSampleRow<Row>(table, [&](const auto& r) { return r->id == base_id; });
  if (!row) throw KeyError(Format("{0} has no row {1}", table, base_id));
  return row;
}

template <class Row>
Ref<PackFight::FightObject> AddFighter(M2C_FIGHT_INFO& info, const Row& row, bool is_hero = false) {
  const auto effect = Make<PackFight::FightEffect>([&](auto& r) {
    r.max_hp = row.max_hp;
    r.max_mp = row.max_mp;
    r.attack = row.attack;
    r.defence = row.defence;
    r.c_skill_id = row.common_skill_id;
    r.h_skill_id = row.high_skill_id;
    r.skill_levels = Array{1};
  });

  // The heroes come first; the enemies' ids lie above the heroes' five, however few heroes there are.
  const int32_t last = !info.objs || info.objs->empty() ? 0 : int32_t{info.objs->back()->id};
  const auto fighter = Make<PackFight::FightObject>([&](auto& r) {
    r.id = std::max(last + 1, is_hero ? 1 : kFirstEnemyId);
    r.base_id = row.id;
    r.effect = effect;
    r.hp = *effect->max_hp;
    r.mp = 0;
    r.body_size = row.body_size;
    r.c_turn = r.wait_round = row.wait_round;
  });
  info.objs.Ensure().push_back(fighter);
  return fighter;
}

Ref<PackFight::FightObject> AddHero(M2C_FIGHT_INFO& info, int32_t base_id) {
  const auto hero = AddFighter(info, *RowOf<entity::HeroBase>("HeroBase", base_id), true);
  hero->obj_type = FightDefs::OBJ_TYPE_MY_HERO;
  hero->position = hero->id;
  hero->wave_id = 0;
  hero->effect->level = kHeroLevel;
  info.heros.Ensure().push_back(hero->id);
  return hero;
}

/// What the player's hero has grown to, in place of its row's base strength; a value that the account leaves out
/// keeps the row's.
void TakeGrowth(PackFight::FightObject& fighter, const PackHero::HeroDetail& hero) {
  PackFight::FightEffect& effect = *fighter.effect;
  effect.level = hero.level.value_or(1);
  effect.star_level = hero.star_level;
  effect.fight_capacity = hero.fight_capacity;
  if (!hero.skill_levels.empty()) effect.skill_levels = hero.skill_levels.Copy();
  if (const Ref<PackChEquip::Effects>& attrs = hero.attrs) {
    // The battle keeps health in 32 bits.
    const int64_t max_hp = attrs->max_hp.value_or(*effect.max_hp);
    effect.max_hp = static_cast<int32_t>(std::min<int64_t>(max_hp, std::numeric_limits<int32_t>::max()));
    effect.attack = attrs->attack.value_or(effect.attack);
    effect.defence = attrs->defence.value_or(effect.defence);
  }
  fighter.hp = *effect.max_hp;
}

/// The sample's three waves fill their open places with any monster; a boss is a monster of the boss kind.
void AddWaves(M2C_FIGHT_INFO& info, std::minstd_rand& random, const StageWaves& waves) {
  for (const Array<WaveEnemy>& places : waves) {
    const auto wave = Make<PackFight::Wave>([&](auto& r) {
      r.wave_id = info.waves.size() + 1;
      r.is_boss = false;
      r.is_first_hand = false;
    });
    for (const auto [column, monster] : places) {
      const int32_t base_id = monster == kAnyMonster ? kMonsters[random() % std::size(kMonsters)] : monster;
      const Ref<entity::MonsterBase> row = RowOf<entity::MonsterBase>("MonsterBase", base_id);
      const auto enemy = AddFighter(info, *row);
      enemy->obj_type = FightDefs::OBJ_TYPE_MONTER;
      enemy->position = FieldPosition(PluzzelsDefs::MONTER_ROW_BEG + enemy->c_turn - 1, column).code;
      enemy->wave_id = wave->wave_id;
      enemy->is_boss = row->monster_sort_id == MonsterDefs::MONSTER_SORT_ID_FOR_BOSS;
      enemy->effect->level = row->level;
      wave->is_boss = *wave->is_boss || *enemy->is_boss;
      wave->enemies.Ensure().push_back(enemy->id);
    }
    info.waves.Ensure().push_back(wave);
  }
}

/// Where a line-up's place stands on the enemy's ground: its first column, and its line, counted from the front.
struct EnemyHeroPlace {
  int column;
  int line;
};

/// Another player's heroes are two columns wide, as their row gives them and a battle between players draws them, so
/// that five do not fit into one row of eight columns: the first, third and fifth stand in the front line, the second
/// and fourth a line behind, in the gaps. A hero a line behind waits a turn more to come forward and strikes from one
/// row further back, which its `attack_line` says, so both lines strike together.
constexpr EnemyHeroPlace kEnemyHeroPlaces[] = {{1, 0}, {2, 1}, {4, 0}, {6, 1}, {7, 0}};

void AddEnemyHeroes(M2C_FIGHT_INFO& info, const Array<Ref<PackHero::HeroDetail>>& enemies) {
  const auto wave = Make<PackFight::Wave>([&](auto& r) {
    r.wave_id = 1;
    r.is_boss = false;
    r.is_first_hand = false;
  });
  for (size_t place = 0; place < enemies.size() && place < std::size(kEnemyHeroPlaces); ++place) {
    const PackHero::HeroDetail& hero = *enemies[place];
    const auto [column, line] = kEnemyHeroPlaces[place];
    const auto enemy = AddFighter(info, *RowOf<entity::HeroBase>("HeroBase", hero.hero_id));
    TakeGrowth(*enemy, hero);
    enemy->obj_type = FightDefs::OBJ_TYPE_ENEMY_HERO;
    enemy->attack_line = line;
    enemy->c_turn = *enemy->wait_round + line;
    enemy->position = FieldPosition(PluzzelsDefs::MONTER_ROW_BEG + enemy->c_turn - 1, column).code;
    enemy->wave_id = wave->wave_id;
    enemy->is_boss = false;
    wave->enemies.Ensure().push_back(enemy->id);
  }
  info.waves.Ensure().push_back(wave);
  info.is_pvp = true;
}

/// No run, and at least one move. A piece is drawn against those drawn before it only, or the colour that a new
/// board starts with would rarely survive. Ice does not change what matches.
void AddBoard(M2C_FIGHT_INFO& info, std::minstd_rand& random) {
  const auto board = New<Pluzzles::PluzzlesArray>();
  board->InitArray();
  for (Pluzzles::ItemList hint; hint.empty(); Pluzzles::PluzzlesUtility::GetPotentialMatches(*board, hint)) {
    for (const auto& item : board->Cells()) item->Type = Pluzzles::ItemType::Invalid;
    for (const auto& item : board->Cells()) {
      do {
        item->Type = static_cast<Pluzzles::ItemType>(1 + random() % Pluzzles::kColorCount);
      } while (board->GetMatches(item, Pluzzles::OpType::Auto));
    }
  }
  for (const auto& item : board->Cells()) {
    const auto record = Make<PackFight::PluzzlesItem>([&](auto& r) {
      r.zhu_position = item->Postion().code;
      r.color = ToInt(item->Type);
    });
    info.items.Ensure().push_back(record);
  }
  for (int iced = 0; iced < kIcedAtStart;) {
    PackFight::PluzzlesItem& piece = *info.items[random() % Pluzzles::PluzzlesDef::CellCount];
    if (piece.ice_layer) continue;
    piece.ice_layer = 1;
    ++iced;
  }
}

void AddRules(M2C_FIGHT_INFO& info) {
  for (const auto [rule_id, weight, value_ex] : kRefills) {
    const auto rule = Make<PackFight::ItemRule>([&](auto& r) {
      r.rule_id = rule_id;
      r.weight = weight;
      r.value_ex = value_ex;
    });
    info.rules.Ensure().push_back(rule);
  }
  // No drop on the field: nothing teaches one, and the healing spring that every battle had stood in a column that the
  // pieces seldom took, through the battle and the stories between its rounds, for a mark without a meaning.
}

/// The client tells battles apart by it, so two within one second must still differ.
uint32_t FreshStartTime() {
  static std::atomic<uint32_t> battles = 0;
  return TruncToInt<uint32_t>((DateTime::UtcNow() - DateTime::UnixEpoch()).TotalSeconds()) + battles++;
}

/// The boss in the middle column of the one wave.
void AddBoss(M2C_FIGHT_INFO& info, int32_t boss_id) {
  constexpr int kMiddleColumn = 4;
  const auto wave = Make<PackFight::Wave>([&](auto& r) {
    r.wave_id = 1;
    r.is_boss = true;
    r.is_first_hand = false;
  });
  const Ref<entity::MonsterBase> row = RowOf<entity::MonsterBase>("MonsterBase", boss_id);
  const auto boss = AddFighter(info, *row);
  boss->obj_type = FightDefs::OBJ_TYPE_MONTER;
  boss->position = FieldPosition(PluzzelsDefs::MONTER_ROW_BEG + boss->c_turn - 1, kMiddleColumn).code;
  boss->wave_id = wave->wave_id;
  boss->is_boss = true;
  boss->effect->level = row->level;
  wave->enemies.Ensure().push_back(boss->id);
  info.waves.Ensure().push_back(wave);
}

/// Three heroes stand on the middle cards 2 to 4 of the five, between two empty places, and have the cards' ids, which
/// the battle's lessons name them by.
void SeatAShortTeamInTheMiddle(M2C_FIGHT_INFO& info) {
  if (!info.heros || info.heros->size() != kShortTeam || !info.objs || info.objs->size() != kShortTeam) return;
  for (const Ref<PackFight::FightObject>& hero : *info.objs) hero->id = hero->position = hero->id + 1;
  for (int32_t& id : *info.heros) ++id;
}

/// The board, the enemies and the rest of a set-up whose heroes are in place: the monster waves, the enemy heroes, or
/// a boss alone.
Ref<M2C_FIGHT_INFO> Completed(const Ref<M2C_FIGHT_INFO>& info, uint32_t seed,
                              const Array<Ref<PackHero::HeroDetail>>& enemies, int32_t boss_id = 0,
                              const StageWaves& waves = {}) {
  SeatAShortTeamInTheMiddle(*info);
  std::seed_seq spread{seed};
  std::minstd_rand random(spread);  // Its numbers, 1 to 2147483646, are exactly the valid seeds.
  if (boss_id) AddBoss(*info, boss_id);
  else if (!enemies.empty()) AddEnemyHeroes(*info, enemies);
  else AddWaves(*info, random, waves.empty() ? kWaves : waves);
  AddBoard(*info, random);
  AddRules(*info);
  info->skill_random = random();
  info->supply_random = random();
  info->start_time = FreshStartTime();
  info->fin_type = FightDefs::FIN_TYPE_COMMON;
  info->juanzhous.Ensure();
  info->obj_id_start = kFirstFreeObjectId;
  info->now_wave = info->packet_seq_id = 1;
  info->last_op = info->fight_sequence_id = info->env_id = info->move_speed = 0;
  info->is_not_pack_client = false;
  return info;
}

}  // namespace

Ref<M2C_FIGHT_INFO> SampleFight(uint32_t seed) { return SampleFight(seed, {}, {}); }

Ref<M2C_FIGHT_INFO> SampleFight(uint32_t seed, const Array<Ref<PackHero::HeroDetail>>& heroes) {
  return SampleFight(seed, heroes, {});
}

Ref<M2C_FIGHT_INFO> SampleFight(uint32_t seed, const Array<Ref<PackHero::HeroDetail>>& heroes,
                                const Array<Ref<PackHero::HeroDetail>>& enemies, const StageWaves& waves) {
  const auto info = New<M2C_FIGHT_INFO>();
  if (heroes.empty()) {
    for (const int32_t base_id : kHeroes) AddHero(*info, base_id);
  }
  for (const Ref<PackHero::HeroDetail>& hero : heroes) TakeGrowth(*AddHero(*info, hero->hero_id), *hero);
  return Completed(info, seed, enemies, 0, waves);
}

Ref<M2C_FIGHT_INFO> SampleBossFight(uint32_t seed, const Array<Ref<PackHero::HeroDetail>>& heroes, int32_t boss_id) {
  const auto info = New<M2C_FIGHT_INFO>();
  if (heroes.empty()) {
    for (const int32_t base_id : kHeroes) AddHero(*info, base_id);
  }
  for (const Ref<PackHero::HeroDetail>& hero : heroes) TakeGrowth(*AddHero(*info, hero->hero_id), *hero);
  return Completed(info, seed, {}, boss_id);
}

}  // namespace dravik::sandbox
