#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik::PackGetHero {
struct FreeInfo;
struct HeroPool;
struct HeroPoolFirstTen;
struct HeroPoolViewAd;
struct M2C_GET_HERO_GET_FREE_INFO;
struct M2C_GET_HERO_HAS_ERROR;
struct M2C_GET_HERO_ONE_HERO;
struct M2C_GET_HERO_POOL_LIST;
struct M2C_GET_HERO_TEN_HERO;
struct M2C_GET_HERO_VIEW_AD;
}  // namespace dravik::PackGetHero
namespace dravik::PackHeroPoolStamp {
struct M2C_HERO_POOL_STAMP;
}  // namespace dravik::PackHeroPoolStamp

namespace dravik {

class HeroSummonControl;

/// Whether a pool of these times is open at `now`: absent or 0 is no limit, and a pool ending or starting at `now` is
/// open.
bool IsPoolOpenNow(const Optional<int32_t>& start_time, const Optional<int32_t>& end_time, int32_t now);

/// The hero pools, the free draws, the adverts, the first ten-draws, the month's count and the stamp cards of every
/// pool; it sends every request of hero summoning and passes the draws on.
class HeroSummonModel : public Model {
 public:
  using HeroPool = PackGetHero::HeroPool;
  using StampReply = PackHeroPoolStamp::M2C_HERO_POOL_STAMP;

  void OnAppInit() override;
  void OnRestart() override;

  void GetSummonPoolList();
  void GetSummonFreeInfo();
  void SummonOne(int32_t pool_id, bool free, bool use_equip, bool use_gold, int32_t coupon_equip_id, bool use_equip2);
  void SummonTen(int32_t pool_id, int32_t equip_time, int32_t coupon_equip_id1, int32_t coupon_equip_id1_num,
                 int32_t coupon_equip_id2, int32_t coupon_equip_id2_num, int32_t equip2_times);
  void WatchAds(int32_t pool_id);
  /// `type` is `HeroPoolStampDefs::POOL_TYPE_*`.
  void GetPoolStampInfo(int32_t pool_id, int32_t type);

  /// Of the listed pools; null without a list. The triple offer's pool is never listed.
  Ref<HeroPool> GetSummonPool(int32_t pool_id) const;
  /// True unless the server named the pool's first ten-draw as not made yet.
  bool HasFirstTen(int32_t pool_id) const;
  int32_t GetViewAdsTimes(int32_t pool_id) const;
  int32_t GetTotalSummonTimes() const;
  /// Draws left until the month's hero; unclamped.
  int32_t GetMonthHeroLeftTimes() const;

  Weak<HeroSummonControl> control;
  MyEvent<> EventFreeInfoUpdate;
  /// The pools or the first ten-draws changed.
  MyEvent<> EventPoolListUpdate;
  MyEvent<> EventPoolStampUpdate;
  MyEvent<> EventMonthHeroTimeUpdate;
  /// The pool whose advert was rewarded.
  MyEvent<int32_t> EventGetAdsReward;
  MyEvent<Ref<PackGetHero::M2C_GET_HERO_ONE_HERO>> EventSummonOneHero;
  MyEvent<Ref<PackGetHero::M2C_GET_HERO_TEN_HERO>> EventSummonTenHero;

  /// The open pools by `order_id`; null until the first list. A pool without a table row is left out.
  SharedArray<Ref<HeroPool>> SummonPoolList;
  /// Null until the first reply.
  Ref<PackGetHero::FreeInfo> SummonFreeInfo;
  /// The open pool of sort 6, or null; never listed.
  Ref<HeroPool> HeroPool3x;
  /// The open pool of sort 4, or null; listed as well.
  Ref<HeroPool> HeroPoolYuansu;
  /// The last stamp reply of each pool.
  std::map<int32_t, Ref<StampReply>> HeroPoolStampDict;
  std::map<int32_t, Ref<StampReply>> EquipPoolStampDict;

 private:
  void ON_M2C_GET_HERO_POOL_LIST(const Ref<PackGetHero::M2C_GET_HERO_POOL_LIST>& reply);
  void ON_M2C_GET_HERO_GET_FREE_INFO(const Ref<PackGetHero::M2C_GET_HERO_GET_FREE_INFO>& reply);
  void ON_M2C_GET_HERO_ONE_HERO(const Ref<PackGetHero::M2C_GET_HERO_ONE_HERO>& reply);
  void ON_M2C_GET_HERO_TEN_HERO(const Ref<PackGetHero::M2C_GET_HERO_TEN_HERO>& reply);
  void ON_M2C_GET_HERO_HAS_ERROR(const Ref<PackGetHero::M2C_GET_HERO_HAS_ERROR>& reply);
  void ON_M2C_HERO_POOL_STAMP(const Ref<StampReply>& reply);
  void ON_M2C_GET_HERO_VIEW_AD(const Ref<PackGetHero::M2C_GET_HERO_VIEW_AD>& reply);
  void SetMonthHeroTimes(int32_t times);

  Repeated<PackGetHero::HeroPoolViewAd> _view_ads_number;
  Repeated<PackGetHero::HeroPoolFirstTen> _first_ten_info;
  int32_t _month_hero_times = 0;
};

}  // namespace dravik
