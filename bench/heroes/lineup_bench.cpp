#include "bench/support/allocations.h"
#include "bench/support/samples.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "core/unlock/func_open_model.h"
#include "core/unlock/open_func_messages.h"
#include "data/db/db.h"
#include "data/defs/common_defs.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/character.h"
#include "features/bag/package_control.h"
#include "features/bag/package_messages.h"
#include "features/equip/equip_control.h"
#include "features/equip/equip_messages.h"
#include "features/hero/roster/hero_control.h"
#include "features/lineup/pickers/zhenrong_select_hero_logic.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_logic.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/role/character_control.h"
#include "net/dispatch/opcode_map.h"

namespace dravik {
namespace {

/// Five heroes and five pieces of colours 1 to 5, and the controls that the line-ups ask.
void SetUpTables() {
  static const bool done = [] {
    DB::ParseAndInitCsvData("HeroBase", "-\nid,color_sort_id,quality\n1,1,3\n2,2,3\n3,3,3\n4,4,3\n5,5,3\n");
    DB::ParseAndInitCsvData("EquipZBBase",
                            "-\nid,equip_sort_id,color_sort_id,quality\n11,1001,1,2\n12,1001,2,2\n13,1001,3,2\n"
                            "14,1001,4,2\n15,1001,5,2\n");
    DB::PostLoad();
    PluginMM::hero = New<HeroControl>();
    PluginMM::package = New<PackageControl>();
    PluginMM::equip = New<EquipControl>();
    PluginMM::zhenrong = New<ZhenrongControl>();
    PluginMM::equip->model->OnAppInit();
    return true;
  }();
  (void)done;
}

Ref<HeroInfo> NewHero(int32_t id) {
  const auto hero = New<HeroInfo>();
  hero->ch_info = New<ChHerodata>();
  hero->ch_info->ch_hero_id = id;
  hero->ch_info->hero_id = id % 5 + 1;
  hero->ch_info->star_level = 1;
  hero->ch_info->fight_capacity = (id * 7919) % 10'000;
  return hero;
}

/// The places of a team take `heroes` in turn, five a team, each with a piece of its own; `heroes` outlives them.
TeamPlaceFill PlacesOf(const Array<Ref<HeroInfo>>& heroes) {
  return [&heroes](ZhenRongHeroInfo& place, int32_t team, int i) {
    place.ch_hero = heroes[(team * 5 + i) % heroes.size()];
    const auto& slot = place.equips.emplace_back(New<ZhenrongEquipInfo>());
    slot->hero_index = i;
    slot->ch_equip = New<entity::ChEquip>();
    slot->ch_equip->id = 100'000 + team * 5 + i;
    slot->ch_equip->equip_id = 11 + (team * 5 + i) % 5;
    slot->ch_equip->fight_capacity = 100;
  };
}

/// The automatic team over a roster of that many heroes.
void AutoHeroUp(benchmark::State& state) {
  SetUpTables();
  Array<Ref<HeroInfo>>& roster = PluginMM::hero->model->heroList;
  roster.clear();
  for (int i = 1; i <= state.range(0); ++i) roster.push_back(NewHero(i));
  const Ref<ZhenRongDetail> team = NewTeam(1, PlacesOf(roster));
  for (auto _ : state) benchmark::DoNotOptimize(ZhenrongUtils::AutoHeroUp(team, nullptr));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(AutoHeroUp)->Arg(250)->Arg(500)->Arg(1000)->Complexity(benchmark::oN);

/// The better-piece red flags of ten teams against a bag of that many pieces.
void LineupRedFlags(benchmark::State& state) {
  SetUpTables();
  Array<Ref<HeroInfo>> heroes;
  for (int i = 1; i <= 50; ++i) heroes.push_back(NewHero(i));
  GiveTeams(PlacesOf(heroes));
  const Ref<ZhenrongModel>& model = PluginMM::zhenrong->model;
  Array<Ref<PackChItemPackage::ItemPackage>>& bag = PluginMM::package->model->Equiplist;
  bag.clear();
  // The pieces' details are in the equipment cache, as after the login.
  const auto details = New<PackChEquip::M2C_CH_EQUIP_GET>();
  for (int i = 0; i < state.range(0); ++i) {
    const auto& piece = details->arr_ch_equip.Ensure().emplace_back(New<PackChEquip::ChEquip>());
    piece->id = i + 1;
    piece->equip_id = 11 + i % 5;
    piece->fight_capacity = (i * 37) % 300;
    piece->level = 1;
  }
  OpcodeMap::DispatchProbuf(ToInt(PackChEquip::M2C_CH_EQUIP_GET::kOpcode), details);
  for (int i = 0; i < state.range(0); ++i) {
    const auto& entry = bag.emplace_back(New<PackChItemPackage::ItemPackage>());
    entry->order_by = static_cast<int16_t>(i + 1);
    entry->equip_id = 11 + i % 5;
    entry->ch_equip_id = i + 1;
    entry->stack_num = 1;
  }
  for (auto _ : state) model->updateRedflag();
  state.SetComplexityN(state.range(0));
}
BENCHMARK(LineupRedFlags)->Arg(250)->Arg(500)->Arg(1000)->Complexity(benchmark::oN);

}  // namespace
}  // namespace dravik

namespace dravik {
namespace {

/// The hero picker's list over a roster of that many heroes, with ten teams to find their places in.
void HeroPickerRebuild(benchmark::State& state) {
  SetUpTables();
  Array<Ref<HeroInfo>> roster;
  for (int i = 1; i <= state.range(0); ++i) roster.push_back(NewHero(i));
  GiveTeams(PlacesOf(roster));
  const auto picker = New<ZhenrongSelectHeroLogic>();
  picker->AllHerolist = roster;
  picker->IsHeroLimitSelectFunc = Unowned([](const Ref<HeroInfo>& hero) {
    return ZhenrongUtils::CanHeroSelectRes(WanFaDefs::WANFA_SORT_ID_TOLLGATE, hero, nullptr);
  });
  for (auto _ : state) picker->BuildList();
  state.SetComplexityN(state.range(0));
}
BENCHMARK(HeroPickerRebuild)->Arg(250)->Arg(500)->Complexity(benchmark::oN);

}  // namespace
}  // namespace dravik

namespace dravik {
namespace {

/// The pieces' feature open, so that each empty place looks through the pieces that its team does not wear.
void OpenPieces() {
  static const bool done = [] {
    if (!PluginMM::character) PluginMM::character = New<CharacterControl>();
    if (!PluginMM::character->model->Character) PluginMM::character->model->Character = New<entity::Character>();
    if (!PluginMM::funopen) {
      PluginMM::funopen = New<FuncOpenControl>();
      PluginMM::funopen->model->OnAppInit();
    }
    OpcodeMap::DispatchProbuf(ToInt(PackOpenFunc::M2C_OPENFUNC_BASE_INFO::kOpcode),
                              Make<PackOpenFunc::M2C_OPENFUNC_BASE_INFO>([](auto& r) {
      r.arr_open_func.Ensure().push_back(Make<PackOpenFunc::OpenFuncInfo>([](auto& feature) {
        feature.open_func_id = OpenFuncDefs::ID_ZHENRONG_EQUIP;
        feature.condition = 0;
      }));
    }));
    return true;
  }();
  (void)done;
}

/// The slots' red flags of ten teams' items, as the editor draws them after a bag update, over a bag of that many
/// pieces.
void TeamItemsAfterBagUpdate(benchmark::State& state) {
  SetUpTables();
  OpenPieces();
  if (!PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_ZHENRONG_EQUIP)) return state.SkipWithError("pieces closed");
  Array<Ref<HeroInfo>> heroes;
  for (int i = 1; i <= 50; ++i) heroes.push_back(NewHero(i));
  Array<Ref<ZhenRongDetail>> teams;
  for (int id = 1; id <= 10; ++id) teams.push_back(NewTeam(id, PlacesOf(heroes)));
  // Half the places without a piece, so that the fitting pieces are looked for.
  for (const auto& team : teams) {
    for (int i = 0; i < 5; i += 2) team->heroList[i]->equips[0]->ch_equip = nullptr;
  }
  Array<Ref<PackChItemPackage::ItemPackage>>& bag = PluginMM::package->model->Equiplist;
  bag.clear();
  for (int i = 0; i < state.range(0); ++i) {
    const auto& entry = bag.emplace_back(New<PackChItemPackage::ItemPackage>());
    entry->order_by = static_cast<int16_t>(i + 1);
    entry->equip_id = 11 + i % 5;
    entry->ch_equip_id = 200'000 + i;
    entry->stack_num = 1;
  }
  const auto view = New<ZhenrongLogic>();
  for (auto _ : state) {
    for (const auto& team : teams) view->updateTeamRedFlags(team);
  }
  state.SetComplexityN(state.range(0));
  int flags = 0;
  for (const auto& team : teams) {
    for (const auto& position : team->heroList) flags += position->equips[0]->redflag ? 1 : 0;
  }
  state.counters["empty_places_with_a_fit"] = flags;
}
BENCHMARK(TeamItemsAfterBagUpdate)->Arg(200)->Arg(400)->Complexity(benchmark::oN);

}  // namespace
}  // namespace dravik
