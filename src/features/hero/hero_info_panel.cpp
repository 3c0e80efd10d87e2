#include "features/hero/hero_info_panel.h"

namespace dravik {

// TODO(hero): its tree and its behaviour.
HeroInfoPanel::HeroInfoPanel() : MyPanel2({}) {}

}  // namespace dravik
