// The college's choice of a hero: a roster put in the picker's order, and each hero's warning, in a logged-in client
// with the sample's heroes.

#include "bench/support/allocations.h"
#include "bench/support/home_client.h"
#include "data/db/tables/heroes/hero.h"
#include "features/college/college_control.h"
#include "features/hero/roster/hero_info.h"

namespace dravik {
namespace {

/// `count` heroes of the sample's kinds, at levels from the first to past their cap, each of another power.
Array<Ref<HeroInfo>> Roster(int count) {
  Array<int32_t> kinds;
  for (const auto& row : DB::HeroBaseList) kinds.push_back(row->id);
  Array<Ref<HeroInfo>> heroes;
  for (int i = 0; i < count; ++i) {
    const auto hero = New<HeroInfo>();
    hero->ch_info = New<ChHerodata>();
    hero->ch_info->ch_hero_id = i + 1;
    hero->ch_info->hero_id = kinds[i % kinds.size()];
    hero->ch_info->level = 1 + i * 7 % 70;
    hero->ch_info->star_level = 1;
    hero->ch_info->fight_capacity = 1000 + i * 37 % 5000;
    heroes.push_back(hero);
  }
  return heroes;
}

/// The roster sorted by the college's order, then every hero's warning, as the picker draws them. A function of its
/// own, so that a profiler can count one pass.
[[gnu::noinline]] void OrderAndWarn(Array<Ref<HeroInfo>> heroes, int64_t& comparisons) {
  heroes.Sort([&](const Ref<HeroInfo>& a, const Ref<HeroInfo>& b) {
    ++comparisons;
    return CollegeControl::SortSelect(a, b);
  });
  for (const Ref<HeroInfo>& hero : heroes) benchmark::DoNotOptimize(CollegeControl::GetSelectWarnText(hero));
}

/// One pass of `OrderAndWarn` an iteration. "allocs" counts what one comparison allocates.
void CollegeSelect(benchmark::State& state) {
  HomeClient();
  const int count = static_cast<int>(state.range(0));
  const Array<Ref<HeroInfo>> roster = Roster(count);
  // The rows that a hero keeps once looked up, as a roster's heroes have them.
  for (const Ref<HeroInfo>& hero : roster) benchmark::DoNotOptimize(CollegeControl::GetSelectWarnText(hero));
  int64_t comparisons = 0;
  for (auto _ : state) OrderAndWarn(roster, comparisons);
  state.counters["comparisons"] = static_cast<double>(comparisons) / static_cast<double>(state.iterations());
  {
    // Each hero against the next, apart from the timed loop, whose copies and warnings allocate.
    const int64_t before = AllocationsSoFar();
    for (int i = 0; i + 1 < count; ++i) benchmark::DoNotOptimize(CollegeControl::SortSelect(roster[i], roster[i + 1]));
    state.counters["allocs"] = static_cast<double>(AllocationsSoFar() - before) / (count - 1);
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(CollegeSelect)->Arg(300)->Arg(600)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dravik
