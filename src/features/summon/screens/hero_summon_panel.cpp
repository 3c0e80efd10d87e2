#include "features/summon/screens/hero_summon_panel.h"

namespace dravik {

HeroSummonPanel::HeroSummonPanel() : MyPanel2({.tree = "hero_summon_panel", .depth = 3000}) {}

}  // namespace dravik
