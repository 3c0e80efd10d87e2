// The designers' test battles: a balance test's battle between two line-ups of the table `HeroFightTest`, and the
// hero-swap test's between heroes of the hero table. Each is a new set-up of the sample battle; the client plays it
// with its own engine, and its end is answered as any battle's is.

#include "data/entity/hero.h"
#include "features/campaign/tollgate_messages.h"
#include "features/hero/hero_messages.h"
#include "sandbox/server/campaign/fights.h"
#include "sandbox/server/campaign/sample_fight.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/tables/sample_tables.h"

namespace dravik::sandbox {

using namespace PackTollgate;
using Heroes = Array<Ref<PackHero::HeroDetail>>;

namespace {

constexpr int32_t kHeroTeam = 1;
constexpr int32_t kHeroLevel = 10;
/// A wave's monsters stand two columns apart from the first.
constexpr int kMonsterSpacing = 2;

/// The rows of a line-up, in the order of their `pos`.
Array<Ref<entity::HeroFightTest>> RowsOf(int32_t team_id) {
  Array<Ref<entity::HeroFightTest>> rows =
      SampleRows<entity::HeroFightTest>("HeroFightTest").Where([&](const auto& row) { return row->id == team_id; });
  rows.Sort([](const auto& a, const auto& b) { return a->pos < b->pos; });
  return rows;
}

int32_t IntAt(const ValueList& values, int index, int32_t otherwise) {
  return index < values.size() ? values[index].To<int32_t>() : otherwise;
}

Ref<PackHero::HeroDetail> Hero(int32_t hero_id, int32_t level, int32_t skill_level, int32_t instance) {
  return Make<PackHero::HeroDetail>([&](auto& hero) {
    hero.hero_id = hero_id;
    hero.level = level;
    hero.skill_levels = Array{skill_level};
    hero.ch_hero_id = instance;
  });
}

/// A hero line-up's heroes, at their levels; a team of monsters has none.
Heroes HeroesOf(const Array<Ref<entity::HeroFightTest>>& rows) {
  Heroes heroes;
  for (const auto& row : rows) {
    if (row->type != kHeroTeam) continue;
    for (int i = 0; i < row->hero_ids.size(); ++i) {
      heroes.push_back(Hero(IntAt(row->hero_ids, i, 0), IntAt(row->levels, i, kHeroLevel),
                            IntAt(row->skill_levels, i, 1), heroes.size() + 1));
    }
  }
  return heroes;
}

/// A team of monsters' rows are its waves.
StageWaves WavesOf(const Array<Ref<entity::HeroFightTest>>& rows) {
  StageWaves waves;
  for (const auto& row : rows) {
    if (row->type == kHeroTeam) continue;
    Array<WaveEnemy>& wave = waves.emplace_back();
    for (int i = 0; i < row->hero_ids.size(); ++i) {
      wave.push_back({.column = 1 + i * kMonsterSpacing, .monster = IntAt(row->hero_ids, i, 0)});
    }
  }
  return waves;
}

Heroes HeroesOf(const Repeated<int32_t>& ids) {
  Heroes heroes;
  for (const int32_t id : ids) heroes.push_back(Hero(id, kHeroLevel, 1, heroes.size() + 1));
  return heroes;
}

}  // namespace

// A line-up that the table lacks is refused, and the test waits on.
HANDLE(C2M_TOLLGATE_FIGHT_TEST_GEN) {
  const auto own = RowsOf(request->team_id_1);
  const auto other = RowsOf(request->team_id_2);
  if (own.empty() || other.empty()) {
    return Refuse(session, Format("a test battle of line-ups {0} and {1}, which the table lacks", *request->team_id_1,
                                  *request->team_id_2));
  }
  session.Send(Make<M2C_TOLLGATE_FIGHT_TEST_GEN>([&](auto& r) {
    r.team_id_1 = request->team_id_1;
    r.team_id_2 = request->team_id_2;
    r.fight_info = SampleFight(TakeFightSeed(), HeroesOf(own), HeroesOf(other), WavesOf(other));
  }));
}

// The opponents are heroes of the hero table too, fought as another player's.
HANDLE(C2M_TOLLGATE_FIGHT_TEST_GEN1) {
  session.Send(Make<M2C_TOLLGATE_FIGHT_TEST_GEN1>([&](auto& r) {
    r.my_heros = request->my_heros.Copy();
    r.enemy_heros = request->enemy_heros.Copy();
    r.fight_info = SampleFight(TakeFightSeed(), HeroesOf(request->my_heros), HeroesOf(request->enemy_heros));
  }));
}

}  // namespace dravik::sandbox
