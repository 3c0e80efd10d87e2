#include "features/summon/screens/equip_summon_panel.h"

namespace dravik {

EquipSummonPanel::EquipSummonPanel() : MyPanel2({.tree = "equip_summon_panel", .depth = 3000}) {}

}  // namespace dravik
