#include "features/summon/reveal/summon_result_lists.h"

namespace dravik {

HeroSummonResultListPanel::HeroSummonResultListPanel()
    : MyPanel2({.tree = "hero_summon_result_list_panel", .depth = 3000, .mode = ShowMode::Modal}) {}

// TODO(summon): show the results.
void HeroSummonResultListPanel::OnSummonOneHero(const Ref<GetOneHero>& hero, const Ref<GetOneHero>& mhero,
                                                int32_t pool_id) {}

void HeroSummonResultListPanel::OnSummonTenHero(const SharedArray<Ref<GetOneHero>>& heros,
                                                const SharedArray<Ref<GetOneHero>>& mheros, bool is_study,
                                                int32_t stamp_id, int32_t stamp_index, int32_t pool_id) {}

EquipSummonResultListPanel::EquipSummonResultListPanel()
    : MyPanel2({.tree = "equip_summon_result_list_panel", .depth = 3000, .mode = ShowMode::Modal}) {}

// TODO(summon): show the results.
void EquipSummonResultListPanel::OnSummonOneHero(const Ref<GetOneEquip>& hero, int32_t pool_id) {}

void EquipSummonResultListPanel::OnSummonTenHero(const SharedArray<Ref<GetOneEquip>>& heros, int32_t pool_id,
                                                 int32_t stamp_id, int32_t stamp_index) {}

}  // namespace dravik
