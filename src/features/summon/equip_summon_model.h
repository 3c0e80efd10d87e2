#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"
#include "features/summon/equip_summon_messages.h"

namespace dravik {

class EquipSummonControl;

/// The equipment pools and their counts of the day; it sends the requests of equipment summoning and passes the draws
/// on. The stamp cards of equipment pools are the hero summon model's.
class EquipSummonModel : public Model {
 public:
  using EquipPool = PackGetEquip::EquipPool;

  void OnAppInit() override;
  void OnRestart() override;

  void GetSummonPoolList();
  void GetSummonBaseInfo();
  void SummonOne(int32_t pool_id, bool use_equip, bool use_gold, bool use_hornor);
  void SummonTen(int32_t pool_id, int32_t equip_time);

  /// Null without a list or such a pool.
  Ref<EquipPool> GetSummonPool(int32_t pool_id) const;
  /// Draws paid with honour in the pool today.
  int32_t GetHonorTimes(int32_t pool_id) const;

  Weak<EquipSummonControl> control;
  MyEvent<> EventPoolListUpdate;
  MyEvent<> EventBaseInfoUpdate;
  MyEvent<Ref<PackGetEquip::M2C_GET_EQUIP_ONE_EQUIP>> EventSummonOneHero;
  MyEvent<Ref<PackGetEquip::M2C_GET_EQUIP_TEN_EQUIP>> EventSummonTenHero;
  /// The open pools by `order_id`; null until the first list. A pool without a table row is left out.
  SharedArray<Ref<EquipPool>> SummonPoolList;
  std::map<int32_t, Ref<PackGetEquip::BaseInfo>> BaseInfoMap;

 private:
  void ON_M2C_GET_HERO_POOL_LIST(const Ref<PackGetEquip::M2C_GET_EQUIP_POOL_LIST>& reply);
  void ON_M2C_GET_HERO_ONE_HERO(const Ref<PackGetEquip::M2C_GET_EQUIP_ONE_EQUIP>& reply);
  void ON_M2C_GET_HERO_TEN_HERO(const Ref<PackGetEquip::M2C_GET_EQUIP_TEN_EQUIP>& reply);
  void ON_M2C_GET_HERO_HAS_ERROR(const Ref<PackGetEquip::M2C_GET_EQUIP_HAS_ERROR>& reply);
  void ON_M2C_GET_EQUIP_GET_BASE_INFO(const Ref<PackGetEquip::M2C_GET_EQUIP_GET_BASE_INFO>& reply);
};

}  // namespace dravik
