/*
 * Keeps the last server replies about hero summoning and sends the requests behind them.
 * `OnAppInit` ties each reply to a handler; most handlers store what it brings and raise an event
 * for the control and the windows. The draw results are not kept here but go out with their event.
 * Each draw request opens a wait in the control, which is ended there by the draw's event or here
 * by an error reply.
 */
#include "features/summon/hero_summon_model.h"

#include "core/module/base_mm.h"
#include "data/db/tables/heroes/summon.h"
#include "data/defs/hero_defs.h"
#include "data/entity/store/summon.h"
#include "features/summon/hero_summon_control.h"
#include "features/summon/screens/hero_summon_panel.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"
#include "platform/host/host.h"
#include "ui/common/notice_control.h"
#include "util/time/time_utils.h"

namespace dravik {

using namespace PackGetHero;
using PackHeroPoolStamp::C2M_HERO_POOL_STAMP;

namespace {

int32_t Flag(bool value) { return value ? 1 : 0; }

}  // namespace

// For a pool from 500 to 1000, the times 499 and 1001 are closed, 500 and 1000 open. Each value is
// dereferenced only after `value_or(0) > 0` has shown that it is present.
bool IsPoolOpenNow(const Optional<int32_t>& start_time, const Optional<int32_t>& end_time, int32_t now) {
  if (end_time.value_or(0) > 0 && *end_time < now) return false;
  return !(start_time.value_or(0) > 0 && *start_time > now);
}

void HeroSummonModel::OnAppInit() {
  using OpcodeMap::AddCallback;
  AddCallback(this, &HeroSummonModel::ON_M2C_GET_HERO_POOL_LIST);
  AddCallback(this, &HeroSummonModel::ON_M2C_GET_HERO_GET_FREE_INFO);
  AddCallback(this, &HeroSummonModel::ON_M2C_GET_HERO_ONE_HERO);
  AddCallback(this, &HeroSummonModel::ON_M2C_GET_HERO_TEN_HERO);
  AddCallback(this, &HeroSummonModel::ON_M2C_GET_HERO_HAS_ERROR);
  AddCallback(this, &HeroSummonModel::ON_M2C_HERO_POOL_STAMP);
  AddCallback(this, &HeroSummonModel::ON_M2C_GET_HERO_VIEW_AD);
}

void HeroSummonModel::OnRestart() {
  // Null, unlike an empty list, says that no reply has come yet, which the control's queries test.
  // No event is raised by this reset.
  SummonPoolList = nullptr;
  SummonFreeInfo = nullptr;
  HeroPool3x = nullptr;
  HeroPoolYuansu = nullptr;
  _view_ads_number = nullptr;
  _first_ten_info = nullptr;
  HeroPoolStampDict.clear();
  EquipPoolStampDict.clear();
  // Forgotten with the rest, where it was kept until the next reply: after a change of account the month's banner
  // counted the last account's draws until the free draws came.
  _month_hero_times = 0;
}

void HeroSummonModel::GetSummonPoolList() { Network::SendProbuf<C2M_GET_HERO_POOL_LIST>(); }

void HeroSummonModel::GetSummonFreeInfo() { Network::SendProbuf<C2M_GET_HERO_GET_FREE_INFO>(); }

void HeroSummonModel::SummonOne(int32_t pool_id, bool free, bool use_equip, bool use_gold, int32_t coupon_equip_id,
                                bool use_equip2) {
  // Opened before sending, so that the reply or refusal that ends the wait comes after it. Without
  // a living control the request still goes out.
  if (const Ref<HeroSummonControl> owner = control.Lock()) owner->SetWaitingResult(true);
  Network::SendProbuf(Make<C2M_GET_HERO_ONE_HERO>([&](auto& r) {
    r.pool_id = pool_id;
    r.is_free = Flag(free);
    r.is_use_equip = Flag(use_equip);
    r.is_use_gold = Flag(use_gold);
    r.coupon_id = coupon_equip_id;
    r.is_use_equip2 = Flag(use_equip2);
  }));
}

void HeroSummonModel::SummonTen(int32_t pool_id, int32_t equip_time, int32_t coupon_equip_id1,
                                int32_t coupon_equip_id1_num, int32_t coupon_equip_id2, int32_t coupon_equip_id2_num,
                                int32_t equip2_times) {
  if (const Ref<HeroSummonControl> owner = control.Lock()) owner->SetWaitingResult(true);
  Network::SendProbuf(Make<C2M_GET_HERO_TEN_HERO>([&](auto& r) {
    r.pool_id = pool_id;
    r.use_equip_times = equip_time;
    r.coupon_id1 = coupon_equip_id1;
    r.coupon_id1_num = coupon_equip_id1_num;
    r.coupon_id2 = coupon_equip_id2;
    r.coupon_id2_num = coupon_equip_id2_num;
    r.use_equip2_times = equip2_times;
  }));
}

void HeroSummonModel::WatchAds(int32_t pool_id) {
  Network::SendProbuf(Make<C2M_GET_HERO_VIEW_AD>([&](auto& r) { r.pool_id = pool_id; }));
}

void HeroSummonModel::GetPoolStampInfo(int32_t pool_id, int32_t type) {
  Network::SendProbuf(Make<C2M_HERO_POOL_STAMP>([&](auto& r) {
    r.pool_id = pool_id;
    r.pool_type = type;
  }));
}

Ref<HeroPool> HeroSummonModel::GetSummonPool(int32_t pool_id) const {
  for (const Ref<HeroPool>& pool : SummonPoolList) {
    if (pool->id == pool_id) return pool;
  }
  return nullptr;
}

bool HeroSummonModel::HasFirstTen(int32_t pool_id) const {
  for (const auto& entry : _first_ten_info) {
    if (entry->pool_id == pool_id) return entry->finish_first == 1;
  }
  return true;
}

int32_t HeroSummonModel::GetViewAdsTimes(int32_t pool_id) const {
  for (const auto& entry : _view_ads_number) {
    if (entry->pool_id == pool_id) return entry->my_ad_view;
  }
  return 0;
}

int32_t HeroSummonModel::GetTotalSummonTimes() const {
  return SummonFreeInfo ? SummonFreeInfo->total_get_hero_times.value_or(0) : 0;
}

int32_t HeroSummonModel::GetMonthHeroLeftTimes() const { return HeroPoolDefs::MONTH_HERO_GET_NUM - _month_hero_times; }

void HeroSummonModel::ON_M2C_GET_HERO_POOL_LIST(const Ref<M2C_GET_HERO_POOL_LIST>& reply) {
  // Cleared first, so a special pool that the new list lacks or gives as closed does not linger.
  HeroPool3x = nullptr;
  HeroPoolYuansu = nullptr;
  _view_ads_number = reply->hero_pool_view_ad;
  _first_ten_info = reply->hero_pool_first_ten;
  SummonPoolList = SharedArray<Ref<HeroPool>>::Make();
  const int64_t now = TimeUtils::GetServerTimeSec();
  for (const Ref<HeroPool>& pool : reply->hero_pool_list) {
    // Judged only at this moment: a pool that ends later stays listed until the next list reply.
    if (!IsPoolOpenNow(pool->start_time, pool->end_time, now)) continue;
    // A pool that the tables do not know has no kind and no order: the look-up logs it, and it is left out.
    const Ref<entity::HeroPool> row = DB::HeroPoolMap[pool->id];
    if (!row) continue;
    const int32_t sort_id = row->sort_id;
    if (sort_id == HeroPoolDefs::POOL_SORT_ID_FOR_BAODI) {
      HeroPool3x = pool;
      continue;
    }
    if (sort_id == HeroPoolDefs::POOL_SORT_ID_FOR_YUANSU) HeroPoolYuansu = pool;
    SummonPoolList->push_back(pool);
  }
  // The comparison reads the rows without a test, which holds because pools without a row were
  // dropped above.
  SummonPoolList->Sort([](const Ref<HeroPool>& a, const Ref<HeroPool>& b) {
    return DB::HeroPoolMap[a->id]->order_id < DB::HeroPoolMap[b->id]->order_id;
  });
  EventPoolListUpdate.Invoke();
}

void HeroSummonModel::ON_M2C_GET_HERO_GET_FREE_INFO(const Ref<M2C_GET_HERO_GET_FREE_INFO>& reply) {
  SummonFreeInfo = reply->free_info;
  // Listeners of this event still read the old month count; it is replaced right after and has its
  // own event.
  EventFreeInfoUpdate.Invoke();
  SetMonthHeroTimes(SummonFreeInfo->month_hero_times.value_or(0));
}

// The draw goes out before the month count changes, and a reply without a count sets it to 0.
void HeroSummonModel::ON_M2C_GET_HERO_ONE_HERO(const Ref<M2C_GET_HERO_ONE_HERO>& reply) {
  EventSummonOneHero.Invoke(reply);
  SetMonthHeroTimes(reply->month_hero_times.value_or(0));
}

void HeroSummonModel::ON_M2C_GET_HERO_TEN_HERO(const Ref<M2C_GET_HERO_TEN_HERO>& reply) {
  // Marks the first ten-draw as made without asking for the list again, and before the draw goes
  // out, so `HasFirstTen` is already true when the reveal starts.
  if (_first_ten_info && reply->pool_id.has_value()) {
    for (const auto& entry : _first_ten_info) {
      if (entry->pool_id != *reply->pool_id) continue;
      entry->finish_first = 1;
      EventPoolListUpdate.Invoke();
    }
  }
  EventSummonTenHero.Invoke(reply);
  SetMonthHeroTimes(reply->month_hero_times.value_or(0));
}

void HeroSummonModel::ON_M2C_GET_HERO_HAS_ERROR(const Ref<M2C_GET_HERO_HAS_ERROR>& reply) {
  // A device shows nothing: the draw's window only opens again.
  if (Host::IsEditor() && reply->error_id > 0) BaseMM::notice->ShowError(reply->error_id);
  // A refusal raises no draw event, so without this call the wait would last until its expiry.
  if (const Ref<HeroSummonControl> owner = control.Lock()) owner->SetWaitingResult(false);
}

void HeroSummonModel::ON_M2C_HERO_POOL_STAMP(const Ref<StampReply>& reply) {
  // Two maps keep a hero pool and an equipment pool of the same id apart; a type other than the
  // hero one counts as equipment.
  auto& stamps = reply->pool_type == HeroPoolStampDefs::POOL_TYPE_HERO ? HeroPoolStampDict : EquipPoolStampDict;
  stamps[reply->pool_id] = reply;
  EventPoolStampUpdate.Invoke();
}

void HeroSummonModel::ON_M2C_GET_HERO_VIEW_AD(const Ref<M2C_GET_HERO_VIEW_AD>& reply) {
  // Stored before the event, so a listener that asks `GetViewAdsTimes` gets the new count.
  _view_ads_number = reply->hero_pool_view_ad;
  EventGetAdsReward.Invoke(reply->pool_id);
}

// Raises the event even when the count is unchanged.
void HeroSummonModel::SetMonthHeroTimes(int32_t times) {
  _month_hero_times = times;
  EventMonthHeroTimeUpdate.Invoke();
}

}  // namespace dravik
