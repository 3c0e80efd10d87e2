#include "bench/support/allocations.h"
#include "bench/support/samples.h"
#include "core/module/plugin_mm.h"
#include "data/db/db.h"
#include "features/bag/package_control.h"
#include "features/bag/package_messages.h"
#include "features/equip/equip_control.h"
#include "features/hero/roster/hero_control.h"
#include "features/lineup/zhenrong_control.h"
#include "features/role/character_control.h"
#include "features/role/system_model.h"
#include "net/dispatch/opcode_map.h"

namespace dravik {
namespace {

using namespace PackChItemPackage;

constexpr int32_t kFirstItem = 21;  // Items 21 to 40; pieces 11 to 15.

/// Pieces of colours 1 to 5, twenty items, and the controls that a change of the bag reaches.
void SetUp() {
  static const bool done = [] {
    DB::ParseAndInitCsvData("HeroBase", "-\nid,color_sort_id,quality\n1,1,3\n2,2,3\n3,3,3\n4,4,3\n5,5,3\n");
    DB::ParseAndInitCsvData("EquipZBBase",
                            "-\nid,equip_sort_id,color_sort_id,quality\n11,1001,1,2\n12,1001,2,3\n13,1001,3,4\n"
                            "14,1001,4,5\n15,1001,5,2\n");
    std::string items = "-\nid,equip_sort_id,color_sort_id\n";
    for (int32_t id = kFirstItem; id < kFirstItem + 20; ++id) items += Format("{0},2101,1\n", id);
    DB::ParseAndInitCsvData("EquipDJBase", items);
    DB::PostLoad();
    PluginMM::character = New<CharacterControl>();
    PluginMM::system = New<SystemControl>();
    PluginMM::hero = New<HeroControl>();
    PluginMM::package = New<PackageControl>();
    PluginMM::equip = New<EquipControl>();
    PluginMM::zhenrong = New<ZhenrongControl>();
    // Every listener of a change: the counts, the exchange unlock, the red dot, and the line-ups' red flags.
    PluginMM::system->model->sys_config->kv = IntHash<int32_t>::Make();
    PluginMM::package->model->OnAppInit();
    PluginMM::package->OnAppInit();
    PluginMM::package->model->OnRecvPackageUpdate.AddLisenter(PluginMM::zhenrong->model, &ZhenrongModel::updateRedflag);
    return true;
  }();
  (void)done;
}

Ref<ItemPackage> Entry(int16_t slot, int32_t item, int32_t instance, int64_t count) {
  return Make<ItemPackage>([&](auto& e) {
    e.order_by = slot;
    e.equip_id = item;
    e.ch_equip_id = instance;
    e.stack_num = count;
  });
}

/// A bag of that many entries, a quarter of them pieces whose details are known, and ten teams of five.
void FillBag(int count) {
  const auto bag = New<M2C_CHITEM_PACKAGE_GET>();
  bag->size_show = 2000;
  for (int i = 0; i < count; ++i) {
    const bool piece = i % 4 == 0;
    const int32_t item = piece ? 11 + i % 5 : kFirstItem + i % 20;
    bag->items.Ensure().push_back(Entry(static_cast<int16_t>(i + 1), item, i + 1, piece ? 1 : 10));
    if (piece) {
      const auto known = New<entity::ChEquip>();
      known->id = i + 1;
      known->equip_id = item;
      known->level = 1;
      PluginMM::equip->model->EquipDic[i + 1] = known;
    }
  }
  OpcodeMap::DispatchProbuf(ToInt(M2C_CHITEM_PACKAGE_GET::kOpcode), bag);

  GiveTeams([count](ZhenRongHeroInfo& place, int32_t team, int i) {
    place.ch_hero = New<HeroInfo>();
    place.ch_hero->ch_info = New<ChHerodata>();
    place.ch_hero->ch_info->ch_hero_id = team * 5 + i;
    place.ch_hero->ch_info->hero_id = i + 1;
    place.ch_hero->ch_info->star_level = 1;
    const auto& slot = place.equips.emplace_back(New<ZhenrongEquipInfo>());
    slot->hero_index = i;
    slot->ch_equip = PluginMM::equip->model->EquipDic[1 + 4 * ((team * 5 + i) % (count / 4))];
  });
}

/// A change of 50 entries, items and pieces, that the bag holds, with every listener.
void BagChangeOf50(benchmark::State& state) {
  SetUp();
  FillBag(state.range(0));
  Array<Ref<M2C_CHITEM_PACKAGE_UPDATE>> changes;
  for (int turn = 0; turn < 2; ++turn) {
    const auto& change = changes.emplace_back(New<M2C_CHITEM_PACKAGE_UPDATE>());
    for (int i = 0; i < 50; ++i) {
      const int slot = 1 + (i * 7) % state.range(0);
      const bool piece = (slot - 1) % 4 == 0;
      const int32_t item = piece ? 11 + (slot - 1) % 5 : kFirstItem + (slot - 1) % 20;
      change->items.Ensure().push_back(Entry(static_cast<int16_t>(slot), item, slot, piece ? 1 : 10 + turn));
    }
  }
  int turn = 0;
  for (auto _ : state) {
    OpcodeMap::DispatchProbuf(ToInt(M2C_CHITEM_PACKAGE_UPDATE::kOpcode), changes[turn]);
    turn = 1 - turn;
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BagChangeOf50)->Arg(400)->Arg(800)->Complexity(benchmark::oN);

/// How many of an item the bag holds, which screens ask on every redraw.
void ItemCount(benchmark::State& state) {
  SetUp();
  FillBag(state.range(0));
  const AllocationCounter allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(PluginMM::package->model->GetEquipNumberByID(kFirstItem + 3));
}
BENCHMARK(ItemCount)->Arg(400)->Arg(800);

}  // namespace
}  // namespace dravik
