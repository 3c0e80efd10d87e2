#include "features/hero/hero_up_star_panel.h"

namespace dravik {

// TODO(hero): its tree and its behaviour.
HeroUpStarPanel::HeroUpStarPanel() : MyPanel2({}) {}

}  // namespace dravik
