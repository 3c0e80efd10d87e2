#include "features/summon/screens/summon_ratio_panels.h"

namespace dravik {

HeroSummonRatioPanel::HeroSummonRatioPanel()
    : MyPanel2({.tree = "hero_summon_ratio_panel", .depth = 3000, .mode = ShowMode::Modal}) {}

EquipSummonRatioPanel::EquipSummonRatioPanel()
    : MyPanel2({.tree = "equip_summon_ratio_panel", .depth = 3000, .mode = ShowMode::Modal}) {}

}  // namespace dravik
