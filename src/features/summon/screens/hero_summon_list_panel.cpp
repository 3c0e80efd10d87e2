#include "features/summon/screens/hero_summon_list_panel.h"

namespace dravik {

HeroSummonListPanel::HeroSummonListPanel() : MyPanel2({.tree = "hero_summon_list_panel", .depth = 3000}) {}

}  // namespace dravik
