#pragma once

#include "features/summon/equip_summon_messages.h"
#include "features/summon/summon_messages.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// Reveals the heroes of a draw as cards that fly in and turn, then opens the result list.
class HeroSummmonFanpaiPanel : public MyPanel2 {
 public:
  using GetOneHero = PackGetHero::GetOneHero;

  HeroSummmonFanpaiPanel();

  /// One hero, with the month's hero that came with it or null.
  void ShowResult(const Ref<GetOneHero>& hero, const Ref<GetOneHero>& one_month_hero, int32_t pool_id);
  /// A ten-draw, or with `not_ten` the heroes that the college or an item gave.
  void ShowResult(const SharedArray<Ref<GetOneHero>>& heros, const SharedArray<Ref<GetOneHero>>& mheros, bool not_ten,
                  int32_t stamp_id, int32_t stamp_index, int32_t pool_id);

  // TODO(summon): the presentation.
};

/// Reveals the pieces of an equipment draw as cards, then opens the result list.
class EquipSummmonFanpaiPanel : public MyPanel2 {
 public:
  using GetOneEquip = PackGetEquip::GetOneEquip;

  EquipSummmonFanpaiPanel();

  void ShowResult(const Ref<GetOneEquip>& one_equip, int32_t pool_id);
  void ShowResult(const SharedArray<Ref<GetOneEquip>>& equips, int32_t pool_id, int32_t stamp_id, int32_t stamp_index);

  // TODO(summon): the presentation.
};

}  // namespace dravik
