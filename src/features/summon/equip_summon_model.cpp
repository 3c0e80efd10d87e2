/*
 * Sends the equipment summon requests and keeps the replies about pools and daily counts. Pool
 * lists and counts are stored here and announced by events, while draw results are passed on
 * through events without being stored. Before a draw is sent the control's wait is opened; a
 * result ends it through the control's listeners, an error directly from here.
 */
#include "features/summon/equip_summon_model.h"

#include "core/module/base_mm.h"
#include "data/db/tables/heroes/summon.h"
#include "data/entity/store/summon.h"
#include "features/summon/equip_summon_control.h"
#include "features/summon/hero_summon_model.h"
#include "features/summon/screens/equip_summon_panel.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"
#include "ui/common/notice_control.h"
#include "util/time/time_utils.h"

namespace dravik {

using namespace PackGetEquip;

void EquipSummonModel::OnAppInit() {
  using OpcodeMap::AddCallback;
  // Despite the HERO in their names, these methods take the equipment messages, as their parameter
  // types show.
  AddCallback(this, &EquipSummonModel::ON_M2C_GET_HERO_POOL_LIST);
  AddCallback(this, &EquipSummonModel::ON_M2C_GET_HERO_ONE_HERO);
  AddCallback(this, &EquipSummonModel::ON_M2C_GET_HERO_TEN_HERO);
  AddCallback(this, &EquipSummonModel::ON_M2C_GET_HERO_HAS_ERROR);
  AddCallback(this, &EquipSummonModel::ON_M2C_GET_EQUIP_GET_BASE_INFO);
}

// Drops what the last session received; the lists are filled again by the next replies.
void EquipSummonModel::OnRestart() {
  SummonPoolList = nullptr;
  BaseInfoMap.clear();
}

void EquipSummonModel::GetSummonPoolList() { Network::SendProbuf<C2M_GET_EQUIP_POOL_LIST>(); }

void EquipSummonModel::GetSummonBaseInfo() { Network::SendProbuf<C2M_GET_EQUIP_GET_BASE_INFO>(); }

// The wait is opened before sending, so that it already stands when the reply arrives. The three
// flags are sent as given: the caller must see to it that exactly one is set.
void EquipSummonModel::SummonOne(int32_t pool_id, bool use_equip, bool use_gold, bool use_hornor) {
  if (const Ref<EquipSummonControl> owner = control.Lock()) owner->SetWaitingResult(true);
  Network::SendProbuf(Make<C2M_GET_EQUIP_ONE_EQUIP>([&](auto& r) {
    r.pool_id = pool_id;
    r.is_use_equip = use_equip ? 1 : 0;
    r.is_use_gold = use_gold ? 1 : 0;
    r.is_use_honor = use_hornor ? 1 : 0;
  }));
}

// `equip_time` is the number of draws paid with tickets: with 4, the other six are paid with
// diamonds.
void EquipSummonModel::SummonTen(int32_t pool_id, int32_t equip_time) {
  if (const Ref<EquipSummonControl> owner = control.Lock()) owner->SetWaitingResult(true);
  Network::SendProbuf(Make<C2M_GET_EQUIP_TEN_EQUIP>([&](auto& r) {
    r.pool_id = pool_id;
    r.use_equip_times = equip_time;
  }));
}

// Finds only pools that passed the filter of the last list reply; a closed or unknown pool gives
// null.
Ref<EquipPool> EquipSummonModel::GetSummonPool(int32_t pool_id) const {
  return SummonPoolList.Copy().Find([&](const Ref<EquipPool>& pool) { return pool->id == pool_id; });
}

// A pool without an entry has not been counted today and gives 0.
int32_t EquipSummonModel::GetHonorTimes(int32_t pool_id) const {
  const auto found = BaseInfoMap.find(pool_id);
  return found == BaseInfoMap.end() ? 0 : static_cast<int32_t>(found->second->today_use_honor_time);
}

void EquipSummonModel::ON_M2C_GET_HERO_POOL_LIST(const Ref<M2C_GET_EQUIP_POOL_LIST>& reply) {
  SummonPoolList = SharedArray<Ref<EquipPool>>::Make();
  const int64_t now = TimeUtils::GetServerTimeSec();
  for (const Ref<EquipPool>& pool : reply->equip_pool_list) {
    // Opening times are checked only when the list arrives, so a pool that ends later stays in it
    // until the next reply.
    if (!IsPoolOpenNow(pool->start_time, pool->end_time, now)) continue;
    // A pool that the tables do not know has no order: the look-up logs it, and it is left out.
    if (DB::EquipPoolMap[pool->id]) SummonPoolList->push_back(pool);
  }
  // The comparison dereferences the table row without a test, relying on the filter above to have
  // left out pools that have none. Listeners are told only after sorting, so they see the final
  // order.
  SummonPoolList->Sort([](const Ref<EquipPool>& a, const Ref<EquipPool>& b) {
    return DB::EquipPoolMap[a->id]->order_id < DB::EquipPoolMap[b->id]->order_id;
  });
  EventPoolListUpdate.Invoke();
}

void EquipSummonModel::ON_M2C_GET_HERO_ONE_HERO(const Ref<M2C_GET_EQUIP_ONE_EQUIP>& reply) {
  EventSummonOneHero.Invoke(reply);
}

void EquipSummonModel::ON_M2C_GET_HERO_TEN_HERO(const Ref<M2C_GET_EQUIP_TEN_EQUIP>& reply) {
  EventSummonTenHero.Invoke(reply);
}

void EquipSummonModel::ON_M2C_GET_HERO_HAS_ERROR(const Ref<M2C_GET_EQUIP_HAS_ERROR>& reply) {
  if (reply->error_id > 0) BaseMM::notice->ShowError(reply->error_id);
  // The wait ends for each error, also for an id of 0 or below that shows no message, so the
  // player can draw again at once.
  if (const Ref<EquipSummonControl> owner = control.Lock()) owner->SetWaitingResult(false);
}

void EquipSummonModel::ON_M2C_GET_EQUIP_GET_BASE_INFO(const Ref<M2C_GET_EQUIP_GET_BASE_INFO>& reply) {
  // The reply replaces the old counts: a pool missing from it falls back to 0, and of two entries
  // for one pool the later one stays.
  BaseInfoMap.clear();
  for (const Ref<BaseInfo>& entry : reply->base_info) BaseInfoMap[entry->pool_id] = entry;
  EventBaseInfoUpdate.Invoke();
}

}  // namespace dravik
