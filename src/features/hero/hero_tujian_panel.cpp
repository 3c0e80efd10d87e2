#include "features/hero/hero_tujian_panel.h"

namespace dravik {

// TODO(hero): its tree and its behaviour.
HeroTujianPanel::HeroTujianPanel() : MyPanel2({}) {}

}  // namespace dravik
