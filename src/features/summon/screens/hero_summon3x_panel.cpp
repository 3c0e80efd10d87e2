#include "features/summon/screens/hero_summon3x_panel.h"

namespace dravik {

HeroSummon3xPanel::HeroSummon3xPanel() : MyPanel2({.tree = "hero_summon3x_panel", .depth = 3000}) {}

}  // namespace dravik
