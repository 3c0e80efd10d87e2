#include "features/hero/hero_star_sign_point_tip.h"

namespace dravik {

// TODO(hero): its tree and its behaviour.
HeroStarSignPointTip::HeroStarSignPointTip() : MyPanel2({}) {}

}  // namespace dravik
