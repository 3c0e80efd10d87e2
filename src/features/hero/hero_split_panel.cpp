#include "features/hero/hero_split_panel.h"

namespace dravik {

// TODO(hero): its tree and its behaviour.
HeroSplitPanel::HeroSplitPanel() : MyPanel2({}) {}

}  // namespace dravik
