#pragma once

#include "features/summon/equip_summon_messages.h"
#include "features/summon/summon_messages.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class HeroSummonActiveLogic;
class List;
class MoneyBarLogic;
class ParticalInstance;
class Text;

/// The hall: every hero pool and, once equipment summoning is open, every equipment pool, mixed by their order, with
/// countdowns, red dots and effects, the offers' banners, the money bar and the seed shop.
class HeroSummonListPanel : public MyPanel2 {
 public:
  /// One entry: a hero pool or an equipment pool.
  struct PoolEntity : Object {
    Ref<PackGetHero::HeroPool> hero;
    Ref<PackGetEquip::EquipPool> equip;
    int32_t OrderId() const;
  };

  HeroSummonListPanel();

  /// The entries as the hall lists them: the hero pools in their order, and with `with_equip` the equipment pools
  /// mixed in by `order_id`.
  static Array<Ref<PoolEntity>> Entries(bool with_equip);

  /// Fills the list anew, at every change of the pools, their free draws or the equipment.
  void UpdateSummonInfo();

  /// Once the player opened the seed shop from here, its red dot stays off until the game restarts.
  static inline bool SHOWN_SEED_RED = false;

 private:
  void OnShow() override;
  void OnRefresh() override;
  void OnHide() override;
  void OpenSeedShop();
  /// A pool's row opens its summon; a tap too soon after the window showed or after the last opening does nothing.
  void OpenHeroPool(const Ref<PackGetHero::HeroPool>& pool);
  void OpenEquipPool(const Ref<PackGetEquip::EquipPool>& pool);
  /// Within the wait since the last tap on a pool; otherwise starts the wait again.
  bool TooSoon();

  void UpdateSeed();
  void OnInitSummonItem(Weak<SceneObject> item, Ref<PoolEntity> entity);
  void StartCountdown(const std::string& task, Weak<Text> text, int32_t expire_time, std::string lang_id);
  void ReleaseEffects();
  Routine _UpdateTime(Weak<Text> text, int32_t expire_time, std::string lang_id);

  Node<List> _item_list{this, "activity_list"};
  Ref<MoneyBarLogic> _moneybar;
  Ref<HeroSummonActiveLogic> _active;
  int64_t _last_click_time = 0;
  Array<Weak<ParticalInstance>> _effects;
};

}  // namespace dravik
