#include "features/hero/hero_star_sign_reset_panel.h"

namespace dravik {

// TODO(hero): its tree and its behaviour.
HeroStarSignResetPanel::HeroStarSignResetPanel() : MyPanel2({}) {}

}  // namespace dravik
