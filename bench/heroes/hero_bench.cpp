/*
 * Times a roster's arrival and the keyed table look-ups against small tables built in memory. The
 * tables and controls are made once per process and shared by both benchmarks, so model state
 * carries over from one run to the next. The roster benchmark then dispatches a bag, receives
 * fifty heroes and builds teams out of the model's own list, in that order. The look-ups need only
 * the tables.
 */
#include "bench/support/allocations.h"
#include "bench/support/samples.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/unlock/func_open_control.h"
#include "data/db/db.h"
#include "features/bag/package_control.h"
#include "features/bag/package_messages.h"
#include "features/college/college_control.h"
#include "features/equip/equip_control.h"
#include "features/hero/book/tujian_model.h"
#include "features/hero/hero_messages.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/utils/hero_utils.h"
#include "features/lineup/zhenrong_control.h"
#include "net/dispatch/opcode_map.h"

namespace dravik {
namespace {

// Hero ids in the table run from 1 to this number, and `HeroList` wraps its ids into the same
// range, so both must use it.
constexpr int kKinds = 20;
constexpr int32_t kSkillBook = 21010401;

/// Twenty heroes of five qualities, each with a skill of three sub-skills and its book, and the controls that the
/// roster's red dot asks.
void SetUpTables() {
  static const bool done = [] {
    std::string heroes = "-\nid,quality,high_skill_id,skill_up_eid\n";
    // Qualities cycle through 1 to 5, four heroes each: hero 4 has quality 5 and hero 5 has
    // quality 1. Every hero shares skill 2001 and the one book.
    for (int i = 1; i <= kKinds; ++i) heroes += Format("{0},{1},2001,{2}\n", i, i % 5 + 1, kSkillBook);
    DB::ParseAndInitCsvData("HeroBase", heroes);
    std::string qualities = "-\nid,quality,max_level,max_star,max_skill_level\n";
    for (int q = 1; q <= 5; ++q) qualities += Format("{0},{0},60,8,6\n", q);
    DB::ParseAndInitCsvData("HeroQualityBase", qualities);
    DB::ParseAndInitCsvData("SkillDetail", "-\nid,sub_skill_num\n2001,3\n");
    std::string upgrades = "-\nid,skill_id,index,level\n";
    // The row id is index * 10 + level, so index 2 at level 3 is row 23. Ids stay unique while
    // levels stay below 10.
    for (int index = 1; index <= 3; ++index) {
      for (int level = 1; level <= 6; ++level)
        upgrades += Format("{0},2001,{1},{2}\n", index * 10 + level, index, level);
    }
    DB::ParseAndInitCsvData("SkillUpgrade", upgrades);
    std::string levels = "-\nid,level,quality,need_exp,level_display\n";
    // The row id is quality * 100 + level, so quality 3 at level 60 is row 360. More than 99
    // levels would run into the next quality's ids.
    for (int q = 1; q <= 5; ++q) {
      for (int level = 1; level <= 60; ++level) levels += Format("{0},{1},{2},100,{1}\n", q * 100 + level, level, q);
    }
    DB::ParseAndInitCsvData("HeroUpLevelBase", levels);
    // The second row is the filler item of the bag in `SetUpBagAndTeams`.
    DB::ParseAndInitCsvData("EquipDJBase", Format("-\nid,equip_sort_id\n{0},2102\n21010115,2106\n", kSkillBook));
    DB::PostLoad();
    PluginMM::funopen = New<FuncOpenControl>();
    PluginMM::scene = New<SceneControl>();
    PluginMM::college = New<CollegeControl>();
    PluginMM::tujian = New<TuJianControl>();
    PluginMM::hero = New<HeroControl>();
    PluginMM::package = New<PackageControl>();
    PluginMM::equip = New<EquipControl>();
    PluginMM::zhenrong = New<ZhenrongControl>();
    PluginMM::package->model->OnAppInit();
    return true;
  }();
  (void)done;
}

Ref<PackHero::M2C_HERO_LIST> HeroList(int count) {
  return Make<PackHero::M2C_HERO_LIST>([&](auto& list) {
    for (int i = 1; i <= count; ++i) {
      list.data.Ensure().push_back(Make<PackHero::HeroDetail>([&](auto& hero) {
        hero.ch_hero_id = i;
        // Hero 19 gets kind 20 and hero 20 wraps to kind 1, so every id has its table row.
        hero.hero_id = i % kKinds + 1;
        hero.level = i % 60 + 1;
        hero.star_level = i % 7;
        // One level for each of the three sub-skills, within 1 to 6. The second always stands at
        // the table's maximum of 6.
        hero.skill_levels = Array<int32_t>{i % 6 + 1, 6, i % 3 + 1};
        hero.attrs = Make<PackChEquip::Effects>([&](auto& attrs) {
          attrs.max_hp = 1000 + i;
          attrs.attack = 100;
          attrs.defence = 30;
        });
      }));
    }
  });
}

/// A bag of 500 entries, the last of them the skill books, and ten teams of the roster's first fifty heroes.
void SetUpBagAndTeams() {
  const auto bag = Make<PackChItemPackage::M2C_CHITEM_PACKAGE_GET>([](auto& r) {
    for (int i = 1; i <= 500; ++i) {
      r.items.Ensure().push_back(Make<PackChItemPackage::ItemPackage>([&](auto& entry) {
        entry.order_by = static_cast<int16_t>(i);
        // The book lies only in the last entry, so a search from the front passes 499 others
        // first.
        entry.equip_id = i == 500 ? kSkillBook : 21010115;
        entry.ch_equip_id = i;
        entry.stack_num = 1;
      }));
    }
    r.size_show = 600;
  });
  OpcodeMap::DispatchProbuf(ToInt(PackChItemPackage::M2C_CHITEM_PACKAGE_GET::kOpcode), bag);
  // The teams below index into the model's list, so the heroes must arrive first. Team 10's last
  // place takes index 49, the last of the fifty.
  PluginMM::hero->model->RecvHeroList(HeroList(50));
  GiveTeams([](ZhenRongHeroInfo& place, int32_t team, int i) {
    place.ch_hero = PluginMM::hero->model->heroList[(team - 1) * 5 + i];
  });
}

/// The whole roster as the login brings it: the merge, the star totals and the hero button's red dot.
void HeroListArrives(benchmark::State& state) {
  SetUpTables();
  SetUpBagAndTeams();
  // Built once, outside the timed loop, so each turn receives the same heroes again.
  const auto list = HeroList(static_cast<int>(state.range(0)));
  for (auto _ : state) PluginMM::hero->model->RecvHeroList(list);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(HeroListArrives)->Arg(500)->Arg(1000)->Complexity(benchmark::oN);

/// The keyed rows of the skill upgrades and the levels, which the cards ask for every hero they draw.
void TableLookUps(benchmark::State& state) {
  SetUpTables();
  const Ref<HeroModel>& model = PluginMM::hero->model;
  // A look-up ahead of the counter keeps whatever the first call may set up out of the allocation
  // count.
  benchmark::DoNotOptimize(model->GetSkillUpgradeInfo(2001, 1, 1));
  const AllocationCounter allocations(state);
  for (auto _ : state) {
    // One iteration makes 66 look-ups, 6 here and 60 below, so the reported time covers them all.
    for (int level = 1; level <= 6; ++level) benchmark::DoNotOptimize(model->GetSkillUpgradeInfo(2001, level, 2));
    for (int level = 1; level <= 60; ++level) benchmark::DoNotOptimize(HeroUtils::GetUpLevelInfo(level, 3));
  }
}
BENCHMARK(TableLookUps);

}  // namespace
}  // namespace dravik
