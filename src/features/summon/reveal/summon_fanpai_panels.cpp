#include "features/summon/reveal/summon_fanpai_panels.h"

namespace dravik {

HeroSummmonFanpaiPanel::HeroSummmonFanpaiPanel()
    : MyPanel2({.tree = "hero_summon_fanpai_panel", .depth = 3000, .mode = ShowMode::Effect}) {}

// TODO(summon): reveal the cards.
void HeroSummmonFanpaiPanel::ShowResult(const Ref<GetOneHero>& hero, const Ref<GetOneHero>& one_month_hero,
                                        int32_t pool_id) {}

void HeroSummmonFanpaiPanel::ShowResult(const SharedArray<Ref<GetOneHero>>& heros,
                                        const SharedArray<Ref<GetOneHero>>& mheros, bool not_ten, int32_t stamp_id,
                                        int32_t stamp_index, int32_t pool_id) {}

EquipSummmonFanpaiPanel::EquipSummmonFanpaiPanel()
    : MyPanel2({.tree = "equip_summon_fanpai_panel", .depth = 3000, .mode = ShowMode::Effect}) {}

// TODO(summon): reveal the cards.
void EquipSummmonFanpaiPanel::ShowResult(const Ref<GetOneEquip>& one_equip, int32_t pool_id) {}

void EquipSummmonFanpaiPanel::ShowResult(const SharedArray<Ref<GetOneEquip>>& equips, int32_t pool_id, int32_t stamp_id,
                                         int32_t stamp_index) {}

}  // namespace dravik
