/*
 * Scores a team of four places against the colour, camp and level conditions of an expedition
 * task. The conditions are read from the task's tables first, then each is counted over the
 * places, which fills its own count and adds to the shared totals. The bonuses for hero quality
 * and for the help place are added to those totals last.
 */
#include "features/island/island_task_tally.h"

#include "data/defs/city_defs.h"
#include "data/entity/city.h"
#include "data/entity/hero.h"

namespace dravik {
namespace {

using namespace IslandExploreDefs;

constexpr int kTallyHelpPlace = 3;

// The loop has no early exit, so a later table with the same key replaces an earlier one. With no
// match the result stays empty, and Count then skips the condition.
Optional<IslandCondition> ReadCondition(const entity::IslandExploreTask& task, std::string_view key) {
  Optional<IslandCondition> found;
  for (const Value& table : task.param) {
    const Value entry = table[key];
    if (entry.IsNone()) continue;
    found = IslandCondition{
        .value = entry[0].To<int32_t>(), .need = entry[1].To<int32_t>(), .percent = entry[2].To<int32_t>()};
  }
  return found;
}

void Count(IslandTally& tally, Optional<IslandCondition>& condition, auto meets,
           const std::array<IslandPlace, 4>& places) {
  if (!condition) return;
  for (const IslandPlace& place : places) condition->count += meets(place, condition->value) ? 1 : 0;
  if (condition->count < condition->need) tally.achieved = false;
  // Surplus heroes earn nothing: with need 2, percent 10 and three heroes meeting it, count is 3,
  // counted is 2 and 20 is added.
  const int32_t counted = std::min(condition->count, condition->need);
  tally.condition_num += counted;
  tally.condition_percent += counted * condition->percent;
}

}  // namespace

IslandTally TallyIslandTask(const entity::IslandExploreTask& task, const std::array<IslandPlace, 4>& places) {
  IslandTally tally{.color = ReadCondition(task, "color"),
                    .camp = ReadCondition(task, "camp"),
                    .level = ReadCondition(task, "level")};
  Count(tally, tally.color, [](const IslandPlace& p, int32_t v) { return p.base && p.base->color_sort_id == v; },
        places);
  Count(tally, tally.camp, [](const IslandPlace& p, int32_t v) { return p.base && p.base->zhenyings.Contains(v); },
        places);
  // Needs no row check: an empty place, at level 0, fails a condition that asks for level 1 or
  // more.
  Count(tally, tally.level, [](const IslandPlace& p, int32_t v) { return p.level >= v; }, places);
  for (const IslandPlace& place : places) {
    if (!place.base) continue;
    if (place.base->quality >= 5) ++tally.ss_num;
    if (place.base->quality == 4) ++tally.s_num;
  }
  tally.percent = tally.condition_percent + ISLAND_EXPLORE_TASK_PERCENT_SS_HERO_ADD * tally.ss_num +
                  ISLAND_EXPLORE_TASK_PERCENT_S_HERO_ADD * tally.s_num;
  if (places[kTallyHelpPlace].base) tally.percent += ISLAND_EXPLORE_TASK_PERCENT_HELP_HERO_ADD;
  return tally;
}

}  // namespace dravik
