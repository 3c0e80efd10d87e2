#pragma once

#include "features/summon/equip_summon_messages.h"
#include "features/summon/summon_messages.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// Everything a hero draw, or a college study, gave; its get button leads on to the stamp, the rating and the seeds.
class HeroSummonResultListPanel : public MyPanel2 {
 public:
  using GetOneHero = PackGetHero::GetOneHero;

  HeroSummonResultListPanel();

  static void OnSummonOneHero(const Ref<GetOneHero>& hero, const Ref<GetOneHero>& mhero, int32_t pool_id);
  static void OnSummonTenHero(const SharedArray<Ref<GetOneHero>>& heros, const SharedArray<Ref<GetOneHero>>& mheros,
                              bool is_study, int32_t stamp_id, int32_t stamp_index, int32_t pool_id);

  bool IsFromStudy() const { return _is_study; }

  /// The one list, made at the first entry.
  static inline Ref<HeroSummonResultListPanel> _summon_result_panel;

 private:
  bool _is_study = false;
  // TODO(summon): the list.
};

/// Everything an equipment draw gave, new pieces marked.
class EquipSummonResultListPanel : public MyPanel2 {
 public:
  using GetOneEquip = PackGetEquip::GetOneEquip;

  EquipSummonResultListPanel();

  static void OnSummonOneHero(const Ref<GetOneEquip>& hero, int32_t pool_id);
  static void OnSummonTenHero(const SharedArray<Ref<GetOneEquip>>& heros, int32_t pool_id, int32_t stamp_id,
                              int32_t stamp_index);

  static inline Ref<EquipSummonResultListPanel> _summon_result_panel;

  // TODO(summon): the list.
};

}  // namespace dravik
