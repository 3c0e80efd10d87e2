#include "features/hero/hero_panel.h"

namespace dravik {

// TODO(hero): its tree and its behaviour.
HeroPanel::HeroPanel() : MyPanel2({}) {}

}  // namespace dravik
