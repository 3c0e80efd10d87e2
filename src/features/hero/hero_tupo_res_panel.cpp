#include "features/hero/hero_tupo_res_panel.h"

namespace dravik {

// TODO(hero): its tree and its behaviour.
HeroTupoResPanel::HeroTupoResPanel() : MyPanel2({}) {}

}  // namespace dravik
