// Equipment summoning: the pools and their counts of the day.

#include "data/entity/store/summon.h"
#include "features/summon/equip_summon_messages.h"
#include "sandbox/content_folder.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/sample_tables.h"

namespace dravik::sandbox {

using namespace PackGetEquip;

namespace {

/// The sample pools; none while the content has no equipment pools.
Array<Ref<entity::EquipPool>> SamplePools() {
  if (!std::filesystem::exists(ContentFolder() / "tables/EquipPool.csv")) return {};
  return SampleTable<entity::EquipPool>("EquipPool");
}

}  // namespace

HANDLE(C2M_GET_EQUIP_POOL_LIST) {
  session.Send(Make<M2C_GET_EQUIP_POOL_LIST>([&](auto& r) {
    auto& pools = r.equip_pool_list.Ensure();
    for (const auto& row : SamplePools()) {
      pools.push_back(Make<EquipPool>([&](auto& p) {
        p.id = row->id;
        p.equip_id = row->equip_id;
        p.equip_num_for_1 = row->equip_num_for_1;
        p.equip_num_for_10 = row->equip_num_for_10;
        p.is_use_gold = row->is_use_gold;
        p.gold_num_for_1 = row->gold_num_for_1;
        p.gold_num_for_10 = row->gold_num_for_10;
      }));
    }
  }));
}

HANDLE(C2M_GET_EQUIP_GET_BASE_INFO) {
  session.Send(Make<M2C_GET_EQUIP_GET_BASE_INFO>([](auto& r) { r.base_info.Ensure(); }));
}

}  // namespace dravik::sandbox
