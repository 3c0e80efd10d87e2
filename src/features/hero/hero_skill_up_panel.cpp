#include "features/hero/hero_skill_up_panel.h"

namespace dravik {

// TODO(hero): its tree and its behaviour.
HeroSkillUpPanel::HeroSkillUpPanel() : MyPanel2({}) {}

}  // namespace dravik
