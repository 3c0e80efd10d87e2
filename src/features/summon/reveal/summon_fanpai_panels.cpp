#include "features/summon/reveal/summon_fanpai_panels.h"

#include "core/module/plugin_mm.h"
#include "features/summon/equip_summon_control.h"
#include "features/summon/hero_summon_control.h"
#include "features/summon/reveal/summon_bg_panels.h"

namespace dravik {

HeroSummmonFanpaiPanel::HeroSummmonFanpaiPanel()
    : MyPanel2({.tree = "hero_summon_fanpai_panel", .depth = 3000, .mode = ShowMode::Effect}) {}

// TODO(summon): reveal the cards; until then the summon scene ends at once.
void HeroSummmonFanpaiPanel::ShowResult(const Ref<GetOneHero>& hero, const Ref<GetOneHero>& one_month_hero,
                                        int32_t pool_id) {
  if (const auto& background = PluginMM::hero_summon->_summon_bg_panel) background->Hide();
}

void HeroSummmonFanpaiPanel::ShowResult(const SharedArray<Ref<GetOneHero>>& heros,
                                        const SharedArray<Ref<GetOneHero>>& mheros, bool not_ten, int32_t stamp_id,
                                        int32_t stamp_index, int32_t pool_id) {
  if (const auto& background = PluginMM::hero_summon->_summon_bg_panel) background->Hide();
}

EquipSummmonFanpaiPanel::EquipSummmonFanpaiPanel()
    : MyPanel2({.tree = "equip_summon_fanpai_panel", .depth = 3000, .mode = ShowMode::Effect}) {}

// TODO(summon): reveal the cards; until then the summon scene ends at once.
void EquipSummmonFanpaiPanel::ShowResult(const Ref<GetOneEquip>& one_equip, int32_t pool_id) {
  if (const auto& background = PluginMM::equip_summon->_summon_bg_panel) background->Hide();
}

void EquipSummmonFanpaiPanel::ShowResult(const SharedArray<Ref<GetOneEquip>>& equips, int32_t pool_id, int32_t stamp_id,
                                         int32_t stamp_index) {
  if (const auto& background = PluginMM::equip_summon->_summon_bg_panel) background->Hide();
}

}  // namespace dravik
